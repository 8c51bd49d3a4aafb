#!/usr/bin/env bash
# Printing through a real print server (print_server.sh): P of whole
# returns, the queue PRINTER or LPDEST names, no default destination, and a
# queue that refuses jobs and then takes them again. The scheduler stops
# when the script ends, however it ends.
#
#   print_through_cups.sh QUILL QUILL-REPLAY
#
# Ends with status 77 (skipped) when not run as root.

set -u

if [[ $# -ne 2 ]]; then
  echo "usage: $0 QUILL QUILL-REPLAY" >&2
  exit 2
fi
BIN=$(realpath "$1")
REPLAY=$(realpath "$2")
HERE=$(dirname "$(realpath "$0")")
GOLDEN="$HERE/../golden"
EXAMPLES="$HERE/../../examples"
CLOCK="04-30-1993 12:00:00"

# shellcheck source=print_server.sh
source "$HERE/print_server.sh"
need_print_server "printing through a real print server"
if ! command -v tmux >/dev/null; then
  echo "FAIL tmux is not installed"
  exit 1
fi
# shellcheck source=tmux_driver.sh
source "$HERE/tmux_driver.sh"

# The print server's socket must have a short path: /tmp when TMPDIR is long.
WORK=$(mktemp -d "${TMPDIR:-/tmp}/quill-cups.XXXXXX")
if ((${#WORK} > 60)); then
  rmdir "$WORK"
  WORK=$(mktemp -d /tmp/quill-cups.XXXXXX)
fi
cleanup() {
  stop_tmux_servers
  stop_print_server
  rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# --- helpers ----------------------------------------------------------------

# The jobs kept so far on `queue`, in the order they came.
jobs_of() { find "$WORK/jobs/$1" -name '*.job' -printf '%f\n' | sort -n | sed "s|^|$WORK/jobs/$1/|"; }
job_count() { jobs_of "$1" | wc -l; }

# The keys of a whole return that ends in T at the end-of-calculation menu
# (T, Enter at the drive question, the name), with P there instead, and a
# key for the printer prompt.
print_instead_of_text() {
  local text
  IFS= read -r -d '' text <"$1"
  local before=${text%xt$'\n'*} after=${text##*xt$'\n'}
  printf '%sxp\n%s\n<Space>' "$before" "${after%%$'\n'*}"
}

# Run the replay on `keys` in a fresh folder `name`, with the variables
# given after them (NAME=value) set; its final screen goes to name.screen,
# its status to REPLAY_STATUS.
replay_in() {
  local name="$1" keys="$2"
  shift 2
  mkdir -p "$WORK/$name" && cp "$keys" "$WORK/$name/return.keys" || return 1
  (cd "$WORK/$name" && env "$@" "$REPLAY" --clock "$CLOCK" return.keys >"$WORK/$name.screen" 2>&1)
  REPLAY_STATUS=$?
}

# The line under the press-any-key prompt of a screen (a replay's output or
# the pane), without the blanks around it: the error screen's cause.
cause_line() {
  sed -n '/\[ Press any key to continue \]/{n;s/^ *//;s/ *$//;p;}' | tail -n 1
}

# --- a. no default destination --------------------------------------------
case_no_default_destination() {
  print_instead_of_text "$EXAMPLES/special_full.keys" >"$WORK/special_p.keys"
  replay_in no-default "$WORK/special_p.keys" || return 1
  local cause
  cause=$(cause_line <"$WORK/no-default.screen")
  if [[ $REPLAY_STATUS -ne 1 ]] || ! grep -q "AN I/O FAULT HAS OCCURRED" "$WORK/no-default.screen"; then
    FAILURE="the replay ended with $REPLAY_STATUS, not at the I/O fault screen"
    sed 's/^/    | /' "$WORK/no-default.screen"
    return 1
  fi
  if [[ "$cause" != "lp: "*"No default destination"* ]]; then
    FAILURE="the cause line reads: $cause"
    return 1
  fi
  if (($(job_count first) + $(job_count second) != 0)); then
    FAILURE="a job reached a queue"
    return 1
  fi
}

# --- b. P of a whole return: the job is the .TXT of T but for the banner ---
# The banner line names the file the printout belongs to: NAME.TAX for the
# printer, NAME.TXT for the text file.
printed_as_written() {
  local case="$1" keys="$2" name="$3"
  print_instead_of_text "$keys" >"$WORK/$case-p.keys"
  replay_in "$case-t" "$keys" || return 1
  replay_in "$case-p" "$WORK/$case-p.keys" || return 1
  if [[ $REPLAY_STATUS -ne 0 ]]; then
    FAILURE="the replay with P ended with status $REPLAY_STATUS"
    sed 's/^/    | /' "$WORK/$case-p.screen"
    return 1
  fi
  all_jobs_done || return 1
  local job
  job=$(jobs_of first)
  if [[ $(job_count first) -ne 1 || $(job_count second) -ne 0 ]]; then
    FAILURE="$(job_count first) jobs on the default queue and $(job_count second) on the other, not 1 and 0"
    return 1
  fi
  if [[ "$(head -n 1 "$job")" != "C:$name.TAX "* || "$(head -n 1 "$WORK/$case-t/$name.TXT")" != "C:$name.TXT "* ]]; then
    FAILURE="the banners read $(head -n 1 "$job" | cut -c1-20) and $(head -n 1 "$WORK/$case-t/$name.TXT" | cut -c1-20)"
    return 1
  fi
  if ! cmp -s <(tail -n +2 "$job") <(tail -n +2 "$WORK/$case-t/$name.TXT"); then
    FAILURE="the job differs from $name.TXT below the banner: $(diff <(tail -n +2 "$job") \
      <(tail -n +2 "$WORK/$case-t/$name.TXT") | head -4 | tr '\n' '|')"
    return 1
  fi
  rm -f "$WORK"/jobs/first/*.job
}

case_general_printed() { printed_as_written general "$GOLDEN/general_full.keys" FULL; }
case_special_printed() { printed_as_written special "$EXAMPLES/special_full.keys" SMITH; }

# --- c. PRINTER or LPDEST chooses the queue ---------------------------------
case_queue_chosen() {
  local variable
  for variable in PRINTER LPDEST; do
    replay_in "chosen-by-$variable" "$WORK/special_p.keys" "$variable=second" || return 1
    if [[ $REPLAY_STATUS -ne 0 ]]; then
      FAILURE="the replay with $variable=second ended with status $REPLAY_STATUS"
      return 1
    fi
    all_jobs_done || return 1
    if [[ $(job_count first) -ne 0 || $(job_count second) -ne 1 ]]; then
      FAILURE="$variable=second: $(job_count first) jobs on the default queue, $(job_count second) on the second"
      return 1
    fi
    if ! grep -q '^C:SMITH.TAX ' "$(jobs_of second)"; then
      FAILURE="$variable=second: the job on the second queue is not SMITH's printout"
      return 1
    fi
    rm -f "$WORK"/jobs/second/*.job
  done
}

# --- d. a queue that refuses jobs, then takes them again --------------------
# P at a retrieved return's summary while the default queue refuses jobs:
# the I/O fault screen with lp's words under it. Once the queue takes jobs
# again, a key at that screen prints the job, once, and it is the very job
# a second P, with the queue taking jobs all along, prints.
io_fault_shown() { grep -q "AN I/O FAULT HAS OCCURRED.  PLEASE MAKE SURE YOUR PRINTER IS ON" <<<"$(screen_text)"; }
jobs_kept() { (($(job_count first) >= $1)); }

wait_for_job() {
  local tries=400
  while ((tries-- > 0)); do
    jobs_kept "$1" && return 0
    sleep 0.05
  done
  FAILURE="no job number $1 on the queue after 20 seconds"
  return 1
}

case_refused_then_accepted() {
  mkdir -p "$WORK/refuse" && cp "$GOLDEN/two_children.TAX" "$WORK/refuse/HUSBAND.TAX" || return 1
  cupsreject first || return 1
  start refuse "cd '$WORK/refuse' && '$BIN'" || return 1
  through_intro || return 1
  print_from_summary || return 1
  wait_until "the I/O fault screen" io_fault_shown || return 1
  local cause
  cause=$(screen_text | cause_line)
  if [[ "$cause" != "lp: "*'"first" is not accepting jobs'* ]]; then
    FAILURE="the cause line reads: $cause"
    return 1
  fi
  if (($(job_count first) != 0)); then
    FAILURE="a job reached the queue that refuses jobs"
    return 1
  fi
  cupsaccept first || return 1
  tm send-keys -t main Space
  wait_until "the main menu after printing" main_menu || return 1
  wait_for_job 1 && all_jobs_done || return 1
  if (($(job_count first) != 1)); then
    FAILURE="the key at the error screen left $(job_count first) jobs, not 1"
    return 1
  fi
  print_from_summary || return 1
  wait_until "the main menu after the second printout" main_menu || return 1
  wait_for_job 2 && all_jobs_done || return 1
  local kept
  mapfile -t kept < <(jobs_of first)
  if ((${#kept[@]} != 2)) || ! cmp -s "${kept[0]}" "${kept[1]}"; then
    FAILURE="the job printed after the refusal is not the one a plain P prints"
    return 1
  fi
  local first pages
  first=$(head -n 1 "${kept[0]}")
  pages=$(tr -cd '\f' <"${kept[0]}" | wc -c)
  if [[ "$first" != "C:HUSBAND.TAX"*"04-30-1993"*"12:00:00"$'\r' ]] || ((pages < 5)) ||
    grep -qv $'\r$' "${kept[0]}"; then
    FAILURE="the job begins $(printf '%q' "$first"), has $pages form feeds, or a line not ended by CR LF"
    return 1
  fi
  rm -f "$WORK"/jobs/first/*.job
}

start_print_server "$WORK" first second || exit 1

case_no_default_destination; report $? "with no default destination P shows the I/O fault and lp's words under it"
lpadmin -d first
case_general_printed; report $? "P of a whole T1 GENERAL: the job is its .TXT but for the banner line"
case_special_printed; report $? "P of a whole T1 SPECIAL: the job is its .TXT but for the banner line"
case_queue_chosen; report $? "PRINTER, or LPDEST, names the queue the printout goes to"
case_refused_then_accepted; report $? "a queue that refuses jobs shows the I/O fault with its cause; accepted, a key prints the job once"

echo "$PASSED passed, $FAILED failed"
[[ $FAILED -eq 0 ]]
