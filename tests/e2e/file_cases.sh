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

# After Enter, the damaged-file screen, without the program ever waiting
# on what stands under the name (the pipe's writer, or the pipe's bytes);
# a key, the menu.
damaged_file_shown_at_once() {
  local tries=400  # 20 seconds, as wait_until
  while ((tries-- > 0)); do
    if capture && fault_of_unknown_origin; then
      tm send-keys -t main Space
      wait_until "the main menu after the fault" main_menu
      return
    fi
    if waits_on_a_pipe; then
      FAILURE="the program waits on the pipe named X.TAX"
      return 1
    fi
    sleep 0.05
  done
  FAILURE="no FAULT OF UNKNOWN ORIGIN within 20 seconds"
  return 1
}
waits_on_a_pipe() {
  local wchan=""
  find_program && read -r wchan 2>/dev/null <"/proc/$PROGRAM_PID/wchan"
  [[ "$wchan" =~ ^(wait_for_partner|pipe_read|anon_pipe_read|pipe_wait)$ ]]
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

# --- m. a whole return survives every save that fails ------------------------
# The T1 SPECIAL of case h meets, one after the other, each failure a save
# can meet, and after each is back at the end-of-calculation choices; then
# it is saved as SMITH, and its files are those of the same return saved
# at once, but for the moment of saving.
end_menu_again() {
  [[ "$(at 2 6 19)" == "End of calculations" ]] && ! grep -q "SYSTEM ERROR" <<<"$(screen_text)"
}
shows() { grep -q "$1" <<<"$(screen_text)"; }

# Save with `choice`, drive and name; wait for `message`; press `key`;
# wait for the choices to come back.
failed_save() {
  local drive="$1" name="$2" message="$3" key="$4"
  tm send-keys -t main s
  tm send-keys -t main -l "$drive"
  tm send-keys -t main Enter
  tm send-keys -t main -l "$name"
  tm send-keys -t main Enter
  wait_until "$message at the save on '$drive' as $name" shows "$message" || return 1
  tm send-keys -t main "$key"
  wait_until "the choices back after $message" end_menu_again
}

typed_and_saved_as_smith() {
  start "$1" "cd '$2' && '$BIN'" || return 1
  through_intro || return 1
  type_keys "$ZERO_SPECIAL"
  wait_until "the end-of-calculation menu" end_menu_shown || return 1
  shift 2
  "$@" || return 1
  type_keys $'sc\nsmith\n'
  wait_until "the main menu after saving" main_menu
}

every_failure() {
  failed_save - smith "PATH NOT FOUND" Space &&
    failed_save é smith "PATH NOT FOUND" Space &&
    failed_save c locked "FAULT OF UNKNOWN ORIGIN" Space &&
    failed_save a smith "DISK DRIVE NOT READY" Escape || return 1
  if [[ -n "$DISKS" ]]; then
    failed_save b smith "DISK IS WRITE PROTECTED" Escape &&
      failed_save d smith "THE RETURN WAS NOT SAVED" Space || return 1
  fi
}

# A data file after its date and time of saving; answers without the line
# that names the moment and the data file's checksum; a text file after
# its first line, which names the moment.
after_the_moment() {
  case "$1" in
  *.TAX) tail -c +25 "$1" ;;
  *.TXT) tail -n +2 "$1" ;;
  *) grep -v '^<# Saved ' "$1" ;;
  esac
}

case_failed_saves_keep_the_return() {
  local failing="$WORK/failing" once="$WORK/at-once"
  # LOCKED.KEYS may not be replaced (it is a folder). Where small file
  # systems can be mounted, B: is a read-only one and D: a full one.
  mkdir -p "$failing/B" "$failing/D" "$failing/LOCKED.KEYS" "$once" || return 1
  DISKS=""
  if mount -t tmpfs -o size=8k quill-full "$failing/D" 2>/dev/null; then
    head -c 8192 /dev/zero >"$failing/D/filler" 2>/dev/null
    mount -t tmpfs -o ro quill-read-only "$failing/B" 2>/dev/null && DISKS=yes
  fi
  typed_and_saved_as_smith at-once "$once" true || return 1
  local status=0
  typed_and_saved_as_smith failing "$failing" every_failure || status=1
  umount -l "$failing/B" "$failing/D" 2>/dev/null
  ((status == 0)) || return 1
  local file
  for file in SMITH.TAX SMITH.KEYS; do
    if ! cmp -s <(after_the_moment "$once/$file") <(after_the_moment "$failing/$file"); then
      FAILURE="$file after the failed saves differs from $file saved at once"
      return 1
    fi
  done
  # The answers saved at once do not belong to the later save of SMITH:
  # quill-replay says so and leaves that save as it is.
  local replay status
  replay="$(dirname "$BIN")/quill-replay"
  cp "$failing/SMITH.TAX" "$once/SMITH.TAX" || return 1
  (cd "$once" && "$replay" SMITH.KEYS >/dev/null 2>"$once/replay.err")
  status=$?
  if ((status != 3)) || ! grep -q "These answers belong to another save of C:SMITH.TAX" "$once/replay.err" ||
    ! cmp -s "$once/SMITH.TAX" "$failing/SMITH.TAX"; then
    FAILURE="quill-replay of answers of another save: status $status, $(head -c 200 "$once/replay.err")"
    return 1
  fi
}

# --- n. a save killed half-way: at each of its steps, and at random ----------
# A stand-in (slow_fsync.c, first on LD_PRELOAD) notes each fsync and each
# rename in a file and holds it 0.4 s before making it. QUILL saves the
# T1 SPECIAL of case h as SMITH over an earlier save of it and is killed
# while held at one of the save's nine calls (the fsyncs of the new data
# file and answers, the two earlier files set aside, the folder's fsync
# once the commit record is made, the two new files put in place, the
# folder's fsync then, and its fsync once the earlier files are removed,
# before the record goes), or at a random moment from the name's Enter on.
# Then R of SMITH in a QUILL of its own shows its summary, and after it
# both files are the earlier save's (killed before the commit record) or
# both the new one's, whole, and nothing of the killed save is left; or
# quill-replay of SMITH.KEYS finds the answers of the data file beside them.
calls_reached() { [[ -f "$1" ]] && (($(wc -l <"$1") >= $2)); }
leftovers() { find "$1" -maxdepth 1 -name '.*.quill-*' ! -name '*.quill-lock' -printf '%f '; }
KILL_CALLS=9

# In a fresh copy `dir` of the earlier save, save the return over it under
# the stand-in, then run `until...` and kill QUILL.
killed_saving() {
  local dir="$1"
  shift
  rm -rf "$dir" "$dir.log" && mkdir -p "$dir" && cp "$WORK/killed-earlier"/SMITH.* "$dir/" || return 1
  start "$(basename "$dir")" "cd '$dir' && exec env LD_PRELOAD='$WORK/slow_fsync.so' \
ASAN_OPTIONS=verify_asan_link_order=0 QUILL_FSYNC_LOG='$dir.log' bash -c 'echo \$\$ >../$(basename "$dir").pid; exec \"$BIN\"'" ||
    return 1
  through_intro || return 1
  type_keys "$ZERO_SPECIAL"
  wait_until "the end-of-calculation menu" end_menu_shown || return 1
  # The save's calls alone are counted: the journal's folder is synced at
  # the first quiet moment after its first answer.
  wait_until "the journal's folder synced" calls_reached "$dir.log" 1 || return 1
  : >"$dir.log"
  type_keys $'s\nsmith\n'
  "$@" || return 1
  kill -KILL "$(cat "$dir.pid")"
  tm kill-server 2>/dev/null
  # The journal the killed QUILL leaves would be offered at the next start;
  # the journal's own cases take that up.
  rm -f "$dir"/.quill-journal-*
}

# R of SMITH in `dir`, then: the files of one save, `expected` (earlier,
# new or either), and nothing left over.
one_save_after_r() {
  local dir="$1" expected="$2" file changed=0
  start "$(basename "$dir")-r" "cd '$dir' && '$BIN'" || return 1
  through_intro || return 1
  tm send-keys -t main r
  wait_until "the drive question" drive_question || return 1
  tm send-keys -t main Enter
  tm send-keys -t main -l smith
  tm send-keys -t main Enter
  wait_until "the summary of SMITH.TAX after the kill" smith_summary || return 1
  tm kill-server 2>/dev/null
  for file in SMITH.TAX SMITH.KEYS; do
    if ! cmp -s <(after_the_moment "$dir/$file") <(after_the_moment "$WORK/killed-earlier/$file"); then
      FAILURE="$file is neither the earlier nor the new one, whole"
      return 1
    fi
    cmp -s "$dir/$file" "$WORK/killed-earlier/$file" || changed=$((changed + 1))
  done
  case "$changed/$expected" in
  0/earlier | 2/new | 0/either | 2/either) ;;
  *)
    FAILURE="$changed of the two files are the new save's, where $expected were wanted"
    return 1
    ;;
  esac
  if [[ -n "$(leftovers "$dir")" ]]; then
    FAILURE="left after R: $(leftovers "$dir")"
    return 1
  fi
}

case_save_killed_half_way() {
  local so="$WORK/slow_fsync.so" at moment
  mkdir -p "$WORK/killed-earlier" || return 1
  if ! cc -shared -fPIC -o "$so" "$(dirname "${BASH_SOURCE[0]}")/slow_fsync.c" -ldl; then
    FAILURE="the stand-in could not be built"
    return 1
  fi
  printf 'abc%s%s' "$ZERO_SPECIAL" $'s\nsmith\n' >"$WORK/killed-earlier/smith.keys"
  (cd "$WORK/killed-earlier" && "$(dirname "$BIN")/quill-replay" --clock "01-04-1993 09:00:00" smith.keys >/dev/null) ||
    return 1
  for ((at = 1; at <= KILL_CALLS; at++)); do
    killed_saving "$WORK/killed-$at" wait_until "call $at of the save" calls_reached "$WORK/killed-$at.log" "$at" &&
      one_save_after_r "$WORK/killed-$at" "$( ((at < 5)) && echo earlier || echo new)" || {
      FAILURE="held at call $at ($(sed -n "${at}p" "$WORK/killed-$at.log")): $FAILURE"
      return 1
    }
  done
  # Held while the new answers go in (the new data file in place, the
  # earlier answers aside), then met by quill-replay of SMITH.KEYS: it
  # finishes the save first, so the answers it reads belong to the data
  # file beside them and it saves them over it.
  killed_saving "$WORK/killed-replayed" wait_until "call 7 of the save" calls_reached "$WORK/killed-replayed.log" 7 ||
    return 1
  (cd "$WORK/killed-replayed" && "$(dirname "$BIN")/quill-replay" SMITH.KEYS >/dev/null 2>"$WORK/killed-replayed.err")
  local status=$?
  if ((status != 0)) || [[ -n "$(leftovers "$WORK/killed-replayed")" ]]; then
    FAILURE="quill-replay after a kill held at call 7: status $status, $(head -c 200 "$WORK/killed-replayed.err"), left: $(leftovers "$WORK/killed-replayed")"
    return 1
  fi
  for at in 1 2 3 4 5 6; do
    moment=$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.2f", rand() * 5.5 }')
    killed_saving "$WORK/killed-random-$at" sleep "$moment" &&
      one_save_after_r "$WORK/killed-random-$at" either || {
      FAILURE="killed ${moment}s after the name's Enter: $FAILURE"
      return 1
    }
  done
}

# --- o. a window closed, or SIGTERM, during "Saving file named" -------------
# The T1 SPECIAL of case h saved as SMITH with T or S; the signal comes as
# the first pause of "Saving file named" begins. QUILL finishes the save,
# its pauses cut short (5 seconds of them for T, 2 for S), ends with 128
# plus the signal's number and the terminal as it was, and its files are
# those of the same keys replayed straight through, but for the moment.
saving_shown() { grep -q "Saving file named  > *C:SMITH.TAX" <<<"$(screen_text)"; }
now_ms() { date +%s%3N; }

case_signal_during_the_save() {
  local choice="$1" signal="$2" status="$3" name="signalled-$1" straight="$WORK/straight-$1" file files began
  files="SMITH.TAX SMITH.KEYS"
  [[ "$choice" == t ]] && files+=" SMITH.TXT"
  mkdir -p "$WORK/$name" "$straight" || return 1
  printf 'abc%s%s\nsmith\n' "$ZERO_SPECIAL" "$choice" >"$straight/smith.keys"
  (cd "$straight" && "$(dirname "$BIN")/quill-replay" smith.keys >/dev/null) || return 1
  start_recorded "$name" "cd '$WORK/$name'" || return 1
  type_keys "$ZERO_SPECIAL"
  wait_until "the end-of-calculation menu" end_menu_shown || return 1
  type_keys "$choice"$'\nsmith\n'
  wait_until '"Saving file named"' saving_shown || return 1
  began=$(now_ms)
  kill -"$signal" "$(cat "$WORK/$name.pid")"
  ended_restored "$name" "$status" || return 1
  # Half a second of it is the recording script's own wait for keys left.
  if (($(now_ms) - began > 1800)); then
    FAILURE="the program ended $(($(now_ms) - began)) ms after SIG$signal: the pause was not cut short"
    return 1
  fi
  for file in $files; do
    if ! cmp -s <(after_the_moment "$WORK/$name/$file") <(after_the_moment "$straight/$file"); then
      FAILURE="$file is not the straight run's: $(ls -a "$WORK/$name" | tr '\n' ' ')"
      return 1
    fi
  done
}

case_retrieve_a_pipe; report $? "R on a pipe named X.TAX shows a damaged file at once; a key brings the menu"
case_retrieve_an_endless_file; report $? "R on a link to /dev/zero shows a damaged file at once, in bounded memory"
case_failed_saves_keep_the_return; report $? "a whole return survives every kind of failed save and is then saved as if at once; quill-replay leaves a save its answers are not of"
case_save_killed_half_way; report $? "a save killed at each of its fsyncs and renames, and at random moments, leaves after the next R both files earlier or both new, whole, and nothing of its own"
case_signal_during_the_save t HUP 129; report $? "SIGHUP during the pause of a T save: the three files written whole, as a straight run's; status 129, the terminal as it was"
case_signal_during_the_save s TERM 143; report $? "SIGTERM during the pause of an S save: both files written whole, as a straight run's; status 143, the terminal as it was"
