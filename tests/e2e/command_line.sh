#!/bin/sh
# The command line of both programs as a script or a person at a shell
# meets it, with no terminal at all (a new session, standard input from
# /dev/null): --help and --version on standard output with status 0, a
# wrong option or argument answered by the usage on standard error with
# status 2, help or version that cannot be written ending with status 1,
# quill-replay's --clock refusing a moment that is no date, and its status
# 3 for answers stamped for another save of the data file beside them.
#
# usage: command_line.sh QUILL QUILL-REPLAY
set -eu
QUILL=$(realpath "$1")
REPLAY=$(realpath "$2")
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

run 2 "$QUILL" extra
grep -q "extra" err && grep -q "^usage: quill " err || fail "quill with an argument: $(cat err)"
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
echo "ok: --help, --version, wrong options, --clock and another save's answers, without a terminal"
