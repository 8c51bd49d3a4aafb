# Cases of the data drives and their files on the real program, sourced by
# run_e2e.sh after its helpers: what stands under a data file's name, and
# saves that fail.

fault_of_unknown_origin() { grep -q "FAULT OF UNKNOWN ORIGIN" <<<"$(screen_text)"; }

# A sanitized build reserves more address space than any memory limit
# leaves, so there the limit is not set; the peak is still checked.
sanitized() { grep -qa __asan_init "$BIN"; }

# R at the main menu, Enter at the drive question, and the name X.
retrieve_x() {
  through_intro || return 1
  tm send-keys -t main r
  wait_until "the drive question" drive_question || return 1
  tm send-keys -t main Enter
  tm send-keys -t main -l x
  tm send-keys -t main Enter
}

# Within a second of Enter, the damaged-file screen; a key, the menu.
damaged_file_shown_at_once() {
  local tries=20
  while ((tries-- > 0)); do
    if capture && fault_of_unknown_origin; then
      tm send-keys -t main Space
      wait_until "the main menu after the fault" main_menu
      return
    fi
    sleep 0.05
  done
  FAILURE="no FAULT OF UNKNOWN ORIGIN within a second"
  return 1
}

# --- k. a pipe named X.TAX: R neither waits for a writer nor gets stuck --------
case_retrieve_a_pipe() {
  mkdir -p "$WORK/fifo" && mkfifo "$WORK/fifo/X.TAX" || return 1
  start fifo "cd '$WORK/fifo' && '$BIN'" || return 1
  retrieve_x && damaged_file_shown_at_once
}

# --- l. a link to /dev/zero named X.TAX, under a memory limit ------------------
case_retrieve_an_endless_file() {
  mkdir -p "$WORK/zero" && ln -s /dev/zero "$WORK/zero/X.TAX" || return 1
  local limit="ulimit -v 400000;"
  sanitized && limit=""
  start zero "cd '$WORK/zero' && bash -c '$limit echo \$\$ >pid; exec \"$BIN\"'" || return 1
  retrieve_x && damaged_file_shown_at_once || return 1
  local peak
  peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$(cat "$WORK/zero/pid")/status")
  if ((peak > 100000)); then
    FAILURE="the program's memory rose to $peak kB"
    return 1
  fi
}

case_retrieve_a_pipe; report $? "R on a pipe named X.TAX shows a damaged file at once; a key brings the menu"
case_retrieve_an_endless_file; report $? "R on a link to /dev/zero shows a damaged file at once, in bounded memory"
