#!/bin/sh
# The command line of both programs as a script or a person at a shell
# meets it, with no terminal at all (a new session, standard input from
# /dev/null): --help and --version on standard output with status 0, a
# wrong option or argument answered by the usage on standard error with
# status 2, help or version that cannot be written ending with status 1,
# quill-replay's --clock refusing a moment that is no date, its status 3
# for answers stamped for another save of the data file beside them, and 4
# for answers that run out before their return is saved; then
# the scripts quill-replay is given: a folder refused, control characters of
# the command line, the path and TERM shown as ?, an answers file's stamp
# checked through a pipe, --workings printing JSON lines alone, and memory
# that does not grow with a script.
#
# usage: command_line.sh QUILL QUILL-REPLAY
set -eu
QUILL=$(realpath "$1")
REPLAY=$(realpath "$2")
EXAMPLES=$(realpath "$(dirname "$0")/../../examples")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run EXPECTED-STATUS PROGRAM ARGS...: the program without a terminal, its
# standard output in out and its standard error in err.
run() {
  expected=$1
  shift
  status=0
  setsid -w "$@" </dev/null >out 2>err || status=$?
  [ "$status" = "$expected" ] || fail "$* ended with status $status, not $expected: $(cat err)"
}

for program in "$QUILL" "$REPLAY"; do
  name=$(basename "$program")
  for help in --help -h; do
    run 0 "$program" $help
    head -n 1 out | grep -q "^usage: $name " || fail "$name $help printed no usage: $(head -n 1 out)"
    [ ! -s err ] || fail "$name $help wrote to standard error: $(cat err)"
  done
  cp out usage

  run 0 "$program" --version
  [ "$(sed -n 1p out)" = "QUILL VERSION 92.2" ] || fail "$name --version begins $(sed -n 1p out)"
  sed -n 2p out | grep -Eq '^commit [0-9a-z-]+, built [0-9]{4}-[0-9]{2}-[0-9]{2} \(.*\)$' ||
    fail "$name --version does not identify the build: $(sed -n 2p out)"

  status=0
  "$program" --version >/dev/full 2>err || status=$?
  [ "$status" = 1 ] && grep -q "cannot write" err || fail "$name --version to a full disk ended with status $status"

  for wrong in --bogus -x; do
    run 2 "$program" $wrong
    [ ! -s out ] || fail "$name $wrong wrote to standard output"
    grep -q -- "$wrong\|invalid option" err || fail "$name $wrong does not name the option: $(head -n 1 err)"
    tail -n +2 err | cmp -s - usage || fail "$name $wrong does not print the usage on standard error"
  done
done

run 2 "$QUILL" one.keys extra
grep -q "extra" err && grep -q "^usage: quill " err || fail "quill with two arguments: $(cat err)"
run 2 "$QUILL"
grep -q "terminal" err || fail "quill without a terminal says: $(cat err)"

printf 'abc' >keys
run 2 "$REPLAY"
grep -q "^usage: quill-replay " err || fail "quill-replay without a script: $(cat err)"
run 2 "$REPLAY" keys more
for moment in "02-30-1993 12:00:00" "04-30-1993" "04-30-1993 24:00:00" "4-30-1993 12:00:00"; do
  run 2 "$REPLAY" --clock "$moment" keys
  grep -q -- "--clock" err || fail "--clock \"$moment\" was taken: $(cat err)"
done
run 0 "$REPLAY" keys --clock="02-29-1992 23:59:59"

# Answers whose stamp names another save of C:LAST.TAX than the one here
# (its CRC-32 is not 00000000): said in one line, nothing replayed over it.
cat >LAST.KEYS <<'EOF'
<# QUILL: the answers given for the return saved as C:LAST.TAX.>
<# Saved 04-30-1993 12:00:00; the data file's CRC-32 is 00000000.>
<Space><Space><Space>G
EOF
printf 'the data file of a later save\r\n' >LAST.TAX
cp LAST.TAX saved
run 3 "$REPLAY" LAST.KEYS
grep -q "^quill-replay: LAST.KEYS: These answers belong to another save of C:LAST.TAX, made 04-30-1993 12:00:00\." err ||
  fail "quill-replay of another save's answers said: $(cat err)"
[ ! -s out ] || fail "quill-replay of another save's answers replayed them: $(head -n 3 out)"
cmp -s LAST.TAX saved || fail "quill-replay of another save's answers changed LAST.TAX"

# A folder is no script, whatever it is called: a usage error.
mkdir folder
run 2 "$REPLAY" folder
grep -q "^quill-replay: folder is a folder, not a script$" err || fail "a folder as the script: $(cat err)"

# What the command line, the script's path and TERM bring into a message
# reaches the terminal with its control characters as ?.
esc=$(printf '\033')
mkdir "room${esc}[2J"
check_shown() {
  grep -q -- "$1" err || fail "the message does not show $1: $(cat err)"
  ! grep -q "$esc" err || fail "a control character reached the message: $(cat -v err)"
}
run 2 "$REPLAY" "no${esc}]0;title${esc}\\file"
check_shown "cannot read no?]0;title?\\\\file"
run 2 "$REPLAY" "room${esc}[2J"
check_shown "room?\[2J is a folder"
run 2 "$REPLAY" --clock "${esc}[2J" keys
check_shown 'not "?\[2J"'
run 2 "$REPLAY" "--x${esc}[2J" keys
check_shown "unrecognized option '--x?\[2J'"
run 2 "$REPLAY" "-${esc}" keys
check_shown "invalid option -- '?'"
run 2 "$QUILL" one.keys "a${esc}[2J"
check_shown "takes one answers file, not also a?\[2J"
# TERM is looked at only on a terminal: script(1) gives QUILL one.
status=0
TERM="x${esc}[2J" script -qec "$QUILL" /dev/null </dev/null >err 2>&1 || status=$?
[ "$status" = 2 ] || fail "quill with a TERM it cannot use ended with status $status: $(cat -v err)"
check_shown "TERM=x?\[2J"

# Answers are checked against their stamp however the script comes: a
# file, standard input redirected from one, or a pipe. Answers of an
# earlier save of LAST.TAX replay nothing over the later one; its own
# answers, through a pipe, save it again byte for byte.
cp "$EXAMPLES/general_simple.keys" simple.keys
run 0 "$REPLAY" --clock "04-30-1993 12:00:00" simple.keys
cp LAST.KEYS earlier.keys
run 0 "$REPLAY" --clock "05-03-1993 09:30:00" simple.keys
cp LAST.TAX later.tax
replay_from() {  # replay_from HOW EXPECTED-STATUS FILE: the file as HOW gives it
  status=0
  case $1 in
    file) setsid -w "$REPLAY" --clock "05-03-1993 09:30:00" "$3" </dev/null >out 2>err || status=$? ;;
    redirected) setsid -w "$REPLAY" --clock "05-03-1993 09:30:00" /dev/stdin <"$3" >out 2>err || status=$? ;;
    piped) cat "$3" | setsid -w "$REPLAY" --clock "05-03-1993 09:30:00" /dev/stdin >out 2>err || status=$? ;;
  esac
  [ "$status" = "$2" ] || fail "$3 $1 ended with status $status, not $2: $(cat err)"
}
for how in file redirected piped; do
  replay_from $how 3 earlier.keys
  grep -q "These answers belong to another save of LAST.TAX, made 04-30-1993 12:00:00" err ||
    fail "earlier answers $how: $(cat err)"
  cmp -s LAST.TAX later.tax || fail "earlier answers $how were replayed over LAST.TAX"
  cp LAST.KEYS own.keys
  replay_from $how 0 own.keys
  cmp -s LAST.TAX later.tax || fail "its own answers $how did not save LAST.TAX again as it was"
done

# --workings: standard output is one JSON object a line, a figure each,
# and nothing else; the keys still save what they save.
mkdir workings
cd workings
run 0 "$REPLAY" --workings --clock "04-30-1993 12:00:00" "$EXAMPLES/general_full.keys"
[ -s out ] || fail "--workings printed nothing"
! grep -qv '^{"line": "[^"]*", .*}$' out || fail "--workings printed what is no figure's object: $(grep -v '^{"line"' out | head -n 3)"
grep -q '^{"line": "338", .*, "rule": "Line 335 X 17%", "uses": \["335"\], "expression": "0.17000000178813934 \* \[335\]"}$' out ||
  fail "--workings gave line 338 as: $(grep '"line": "338"' out)"
[ -f LAST.TAX ] || fail "--workings did not save LAST.TAX"
cd ..

# Answers that stop before their return is saved: status 4, the question
# they ran out at named on standard error, and nothing saved; run out at
# the drive question of a save, the same. Abandoned with Esc and Y, or
# saved and then left at the main menu, they are done: status 0.
rm -f LAST.TAX LAST.KEYS
unsaved() {  # unsaved FILE QUESTION: the replay of FILE ran out at QUESTION
  run 4 "$REPLAY" "$1"
  grep -qF "quill-replay: the keys ran out at \"$2\" before the return was saved; nothing of it was saved" err ||
    fail "$1 ran out at another question, or said otherwise: $(cat err)"
  [ ! -e LAST.TAX ] || fail "$1 saved LAST.TAX"
}
sed '$d' simple.keys >cut.keys
printf 'nnnnnx' >>cut.keys
unsaved cut.keys "Please select"
printf 's' >>cut.keys
unsaved cut.keys "Enter new drive or <CR> for no change"
sed '$d' simple.keys >cut.keys
printf 'nnn' >>cut.keys
unsaved cut.keys "Did you make any O.H.O.S.P. contributions in 1992 ?   Y or N"
sed '$d' simple.keys >abandoned.keys
printf 'nnnnnx<Esc>y' >>abandoned.keys
run 0 "$REPLAY" abandoned.keys
{ cat simple.keys; printf 'g'; } >second.keys
run 4 "$REPLAY" second.keys
grep -q "ran out at \"Employment Income" err || fail "a second return left unfinished: $(cat err)"
grep -q "^saved C:LAST.TAX and C:LAST.KEYS" out || fail "the first return of second.keys was not saved: $(tail -n 2 out)"

# Keys that run out at an error screen (R on a drive without its folder):
# status 1 and a line that says so; the same keys with a key for the
# screen and Esc leave nothing undone.
mkdir no_drive
cd no_drive
printf 'abcrb\n' >no_b.keys
run 1 "$REPLAY" no_b.keys
grep -qx "quill-replay: the keys ran out at a SYSTEM ERROR screen; what it reports was not done" err ||
  fail "keys run out at an error screen said: $(cat err)"
printf 'abcrb\nx<Esc>' >left.keys
run 0 "$REPLAY" left.keys
cd ..

# Memory does not grow with a script: a first line of 100 MB, in a file
# and through a pipe, and keys held down at the savings-bond menu, which
# answer nothing and are kept nowhere. Peak resident size under 64 MiB.
# In a sanitized build the sanitizer's quarantine of freed memory (256 MiB)
# is left out: it is the sanitizer's, not the program's.
peak_kib() {  # peak_kib COMMAND...: runs it, prints its peak resident size
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0" /usr/bin/time -f %M -o rss "$@" \
    </dev/null >/dev/null 2>err || fail "$* failed: $(cat err)"
  cat rss
}
{ printf '<# '; head -c 100000000 /dev/zero | tr '\0' x; printf '>\n'; cat simple.keys; } >long.keys
[ "$(peak_kib "$REPLAY" long.keys)" -lt 65536 ] || fail "a first line of 100 MB took $(cat rss) KiB"
mkfifo pipe
cat long.keys >pipe &
[ "$(peak_kib "$REPLAY" pipe)" -lt 65536 ] || fail "a first line of 100 MB through a pipe took $(cat rss) KiB"
wait
rm long.keys
bonds=$(grep -n '^y2y1000$' "$EXAMPLES/special_full.keys" | cut -d: -f1)
[ -n "$bonds" ] || fail "no savings-bond menu in special_full.keys"
{
  head -n $((bonds - 1)) "$EXAMPLES/special_full.keys"
  printf y
  head -c 200000 /dev/zero | tr '\0' x
  printf '2y1000\n'
  tail -n +$((bonds + 1)) "$EXAMPLES/special_full.keys"
} >held.keys
[ "$(peak_kib "$REPLAY" held.keys)" -lt 65536 ] || fail "200,000 keys at the savings-bond menu took $(cat rss) KiB"
[ "$(wc -c <SMITH.KEYS)" -lt 10000 ] || fail "the keys held down were kept in SMITH.KEYS ($(wc -c <SMITH.KEYS) bytes)"
echo "ok: --help, --version, wrong options, --clock and another save's answers, without a terminal; scripts"
echo "    that are folders, control characters in messages, stamps checked through pipes, memory bounded for any script"
