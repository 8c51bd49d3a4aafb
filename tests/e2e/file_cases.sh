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
# that names the moment and the data file's checksum.
after_the_moment() {
  case "$1" in
  *.TAX) tail -c +25 "$1" ;;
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

# --- n. a save killed half-way, by SIGKILL during a slow fsync ---------------
# A stand-in fsync (slow_fsync.c, first on LD_PRELOAD) notes each call in a
# file and takes 0.4 s. QUILL saves the T1 SPECIAL of case h as SMITH over
# an earlier save of it and is killed at its first fsync (the data file's
# temporary file), its second (the answers') or its third (the folder's,
# after the renames). Each time both files are the earlier ones or both
# the new ones, whole; and the next save leaves no temporary file behind.
fsyncs_reached() { [[ -f "$1" ]] && (($(wc -l <"$1") >= $2)); }
temporaries() { find "$1" -maxdepth 1 -name '.*.quill-*' ! -name '*.quill-lock' | wc -l; }

case_save_killed_half_way() {
  local dir="$WORK/killed" earlier="$WORK/killed-earlier" so="$WORK/slow_fsync.so" replay at file
  replay="$(dirname "$BIN")/quill-replay"
  mkdir -p "$dir" "$earlier" || return 1
  if ! cc -shared -fPIC -o "$so" "$(dirname "${BASH_SOURCE[0]}")/slow_fsync.c" -ldl; then
    FAILURE="the stand-in fsync could not be built"
    return 1
  fi
  printf 'abc%s%s' "$ZERO_SPECIAL" $'s\nsmith\n' >"$earlier/smith.keys"
  (cd "$earlier" && "$replay" --clock "01-04-1993 09:00:00" smith.keys >/dev/null) || return 1
  for at in 1 2 3; do
    rm -f "$dir"/* "$dir"/.??* && cp "$earlier"/SMITH.* "$dir/" || return 1
    start "killed-$at" "cd '$dir' && exec env LD_PRELOAD='$so' ASAN_OPTIONS=verify_asan_link_order=0 \
QUILL_FSYNC_LOG='$WORK/fsync-$at.log' bash -c 'echo \$\$ >pid; exec \"$BIN\"'" || return 1
    through_intro || return 1
    type_keys "$ZERO_SPECIAL"
    wait_until "the end-of-calculation menu" end_menu_shown || return 1
    type_keys $'s\nsmith\n'
    wait_until "fsync number $at of the save" fsyncs_reached "$WORK/fsync-$at.log" "$at" || return 1
    kill -KILL "$(cat "$dir/pid")"
    tm kill-server 2>/dev/null
    local changed=0
    for file in SMITH.TAX SMITH.KEYS; do
      if ! cmp -s <(after_the_moment "$dir/$file") <(after_the_moment "$earlier/$file"); then
        FAILURE="killed at fsync $at: $file is neither the earlier nor the new one, whole"
        return 1
      fi
      cmp -s "$dir/$file" "$earlier/$file" || changed=$((changed + 1))
    done
    if ((at < 3 && changed != 0 || at == 3 && changed != 2)); then
      FAILURE="killed at fsync $at: $changed of the two files replaced"
      return 1
    fi
    # The next save, of the answers that belong to the data file there.
    (cd "$dir" && "$replay" SMITH.KEYS >/dev/null 2>&1) || {
      FAILURE="killed at fsync $at: the answers no longer replay over their data file"
      return 1
    }
    if (($(temporaries "$dir") != 0)); then
      FAILURE="killed at fsync $at: temporary files stayed after the next save: $(ls -a "$dir" | tr '\n' ' ')"
      return 1
    fi
  done
}

case_retrieve_a_pipe; report $? "R on a pipe named X.TAX shows a damaged file at once; a key brings the menu"
case_retrieve_an_endless_file; report $? "R on a link to /dev/zero shows a damaged file at once, in bounded memory"
case_failed_saves_keep_the_return; report $? "a whole return survives every kind of failed save and is then saved as if at once; quill-replay leaves a save its answers are not of"
case_save_killed_half_way; report $? "a save killed at each fsync leaves both files earlier or both new, whole; the next save leaves no temporary file"
