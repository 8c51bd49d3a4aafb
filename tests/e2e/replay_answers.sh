#!/usr/bin/env bash
# The answers file as its user meets it: quill-replay saves a typed T1
# SPECIAL (P: saved, then printed), the answers file NAME.KEYS beside it is
# corrected in place with an editor's substitution, and quill-replay on
# NAME.KEYS saves and prints the corrected return under the same name.
# Saves are stamped with today's date, or with the moment --clock gives.
# A fault in a save's tidying, after its commit record, is a save that
# stands: status 0, a line that says what was left, done at the next replay.
# The printouts go to the default queue of a private print server
# (print_server.sh), which keeps each job as a file; the script is skipped
# (status 77) when not run as root.
#
# usage: replay_answers.sh QUILL-REPLAY TYPED-KEYS
set -eu
REPLAY=$(realpath "$1")
TYPED=$(realpath "$2")
HERE=$(dirname "$(realpath "$0")")
# shellcheck source=print_server.sh
source "$HERE/print_server.sh"
need_print_server "the answers file replayed and printed"
WORK=$(mktemp -d /tmp/quill-answers.XXXXXX)
trap 'stop_print_server; rm -rf "$WORK"' EXIT
trap 'exit 1' INT TERM HUP
start_print_server "$WORK" queue || exit 1
lpadmin -d queue
mkdir "$WORK/run"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The number of jobs the queue has printed, once none is under way.
printed() {
  all_jobs_done || fail "$FAILURE"
  find "$WORK/jobs/queue" -name '*.job' | wc -l
}

# stamp FILE: the date and time a data file was saved at.
stamp() { sed -n 1p "$1" | cut -d, -f1,2; }

cd "$WORK/run"
before=$(date +%m-%d-%Y)
"$REPLAY" "$TYPED" >said
after=$(date +%m-%d-%Y)
tail -n 1 said | grep -Eq '^saved C:SMITH\.TAX and C:SMITH\.KEYS, printed C:SMITH\.TAX: (refund|balance due) \$[0-9,]+\.[0-9]{2}$' ||
  fail "the replay's last line is not what it did: $(tail -n 1 said)"
[ -f SMITH.TAX ] && [ -f SMITH.KEYS ] || fail "the typed return saved no SMITH.TAX and SMITH.KEYS"
case "$(stamp SMITH.TAX)" in
  \"$before\",* | \"$after\",*) ;;
  *) fail "the return was saved at $(stamp SMITH.TAX), not today" ;;
esac
[ "$(sed -n 8p SMITH.TAX | cut -d, -f1)" = 35000 ] || fail "line 101 was not saved as 35000"
[ "$(printed)" = 1 ] || fail "the typed return was not printed once"

sed 's/>35000<# from Box 14 on all T4 slips/>45000<# from Box 14 on all T4 slips/' SMITH.KEYS >edited
cmp -s edited SMITH.KEYS && fail "no line 101 of 35000 in SMITH.KEYS"
mv edited SMITH.KEYS
cp SMITH.KEYS corrected.keys
"$REPLAY" --clock "04-30-1993 12:00:00" SMITH.KEYS >/dev/null
[ "$(sed -n 8p SMITH.TAX | cut -d, -f1)" = 45000 ] || fail "the replay did not save line 101 as 45000"
[ "$(stamp SMITH.TAX)" = '"04-30-1993","12:00:00"' ] || fail "--clock saved the return at $(stamp SMITH.TAX)"
# The same answers, stamped anew with the save they now belong to.
cmp -s <(grep -v '^<# Saved ' SMITH.KEYS) <(grep -v '^<# Saved ' corrected.keys) ||
  fail "the replay's answers differ from the corrected file"
grep -q "^<# Saved 04-30-1993 12:00:00; the data file's CRC-32 is [0-9A-F]\{8\}\.>$" SMITH.KEYS ||
  fail "the replay's answers do not name the moment of their save"
[ "$(printed)" = 2 ] || fail "the replay did not print again"
grep -aq '(line 101) *\$45,000\.00' "$WORK"/jobs/queue/*.job || fail "no printout shows line 101 as 45,000.00"

# The same keys saving on drive B:, whose folder does not exist: the run
# ends at the error screen, and the status says so.
mkdir "$WORK/fails" && cd "$WORK/fails"
sed 's/^p$/pb/' "$TYPED" >onb.keys  # P at the end menu, then drive B: instead of Enter
grep -q '^pb$' onb.keys || fail "could not point the typed keys at drive B:"
status=0
"$REPLAY" onb.keys >screen.txt 2>/dev/null || status=$?
[ "$status" = 1 ] || fail "a replay that could not save ended with status $status"
grep -q 'DISK DRIVE NOT READY' screen.txt || fail "the last screen is not the drive's error screen"
! grep -q '^saved' screen.txt || fail "a replay that saved nothing said: $(grep '^saved' screen.txt)"
[ ! -e SMITH.TAX ] || fail "a return was saved although drive B: has no folder"

# The same keys while another save holds the name's lock: the save gives
# up after its wait, the key meant for the printer goes back to the
# choices, where the keys end. Nothing was saved or printed, and the
# status and one line say so.
mkdir "$WORK/locked" && cd "$WORK/locked"
(
  exec 9>.SMITH.quill-lock
  flock 9
  exec sleep 60
) &
holder=$!
until ! flock -n .SMITH.quill-lock true; do sleep 0.05; done
status=0
"$REPLAY" "$TYPED" >screen.txt 2>said || status=$?
kill "$holder"
[ "$status" = 1 ] || fail "a replay whose save found the name locked ended with status $status"
grep -q '^quill-replay: C:SMITH.TAX was not saved (another save of SMITH.* is still writing it' said ||
  fail "a replay whose save found the name locked said: $(cat said)"
! grep -q '^saved\|^printed' screen.txt || fail "a replay that saved nothing said: $(grep '^saved\|^printed' screen.txt)"
[ ! -e SMITH.TAX ] || fail "a return was saved under a name another save held"
[ "$(printed)" = 2 ] || fail "a return was printed although its save failed"
# The same keys saving with S over an earlier save, where a fault after
# the commit record (the earlier data file's removal failing with a full
# disk, through failing_calls.c first on LD_PRELOAD) leaves the tidying:
# the save stands.
# quill-replay says it saved, and that the tidying is left, with status 0;
# the next replay of the name finishes it.
mkdir "$WORK/untidied" && cd "$WORK/untidied"
cc -shared -fPIC -o "$WORK/failing_calls.so" "$HERE/../failing_calls.c" -ldl || fail "failing_calls.c could not be built"
sed 's/^p$/s/' "$TYPED" >ons.keys
"$REPLAY" --clock "01-04-1993 09:00:00" ons.keys >/dev/null || fail "the earlier save failed"
cp SMITH.TAX earlier.tax
status=0
env LD_PRELOAD="$WORK/failing_calls.so" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  QUILL_FAIL_AFTER_COMMIT="unlink 1 ENOSPC" "$REPLAY" --clock "04-30-1993 12:00:00" ons.keys >screen.txt 2>said ||
  status=$?
[ "$status" = 0 ] || fail "a replay whose save stood, its tidying left, ended with status $status: $(cat said)"
[ ! -s said ] || fail "a replay whose save stood said: $(cat said)"
grep -q '^saved C:SMITH\.TAX and C:SMITH\.KEYS: ' screen.txt || fail "a save that stood was not said: $(tail -n 2 screen.txt)"
grep -qx 'tidying up after the save of C:SMITH\.TAX is left for later (No space left on device)' screen.txt ||
  fail "no word of the tidying left: $(tail -n 2 screen.txt)"
[ "$(stamp SMITH.TAX)" = '"04-30-1993","12:00:00"' ] || fail "the save that stood is not in place: $(stamp SMITH.TAX)"
left=$(find . -maxdepth 1 -name '.SMITH.*quill-*' ! -name '*.quill-lock' | sort | tr '\n' ' ')
[ -n "$left" ] || fail "the fault left no tidying to do: is failing_calls.so in effect?"
"$REPLAY" --clock "04-30-1993 12:00:00" ons.keys >/dev/null || fail "the next replay of the name failed"
left=$(find . -maxdepth 1 -name '.SMITH.*quill-*' ! -name '*.quill-lock' | sort | tr '\n' ' ')
[ -z "$left" ] || fail "left after the next replay of the name: $left"
echo "ok: saved, corrected, replayed, saved and printed again; a failed save ends with status 1, a locked one too;"
echo "ok: a save that stood, its tidying left by a fault, ends with status 0 and is tidied at the next replay"
