# The journal on the real program, sourced by run_e2e.sh after the
# corrections' cases (their simple_general and same_as_straight): a return
# typed into a window that is closed, or a QUILL ended by a signal, is
# offered at the next start in that folder, and taken up again or put away.

journal_in() { compgen -G "$1/.quill-journal-*" >/dev/null; }
offer_shown() { [[ "$(at 2 30 22)" == "A RETURN WAS NOT SAVED" ]] && grep -q "Continue this return ?  Y or N" <<<"$(screen_text)"; }
keep_asked() { grep -q "Keep its answers as a file ?  Y or N" <<<"$(screen_text)"; }
# The exit status of case `name`'s QUILL, written by the shell that ran it.
ended_with() { [[ -f "$WORK/$1.status" && "$(cat "$WORK/$1.status")" == "$2" ]]; }
# A "$" prompt waiting on the row of `line`.
line_asked() { entry_prompt && [[ "${ROWS[$PROMPT_ROW]}" == *"(line $1)"*'$' ]]; }
# A Y or N question on the row above the cursor, which waits below it.
yes_no_asked() {
  local x y
  read -r x y < <(cursor_at)
  [[ "${ROWS[$y]:-}" == *"Y or N" ]]
}

# Case `name`'s QUILL started in `folder`, its process id in name.pid and
# its exit status in name.status, its intro turned; run by `$3` (a command
# and its options put before the program) when given.
start_in() {
  mkdir -p "$2" &&
    start "$1" "cd '$2' && bash -c 'echo \$\$ >\"$WORK/$1.pid\"; exec ${3:-} \"$BIN\"'; echo \$? >'$WORK/$1.status'" &&
    tm set-option -sg escape-time 0 && through_intro_or_offer
}
# The three intro pages turned, a key each.
turn_intro_pages() {
  wait_until "the first intro page" intro_page_1 || return 1
  local page before
  for page in 1 2 3; do
    before=$(screen_text)
    tm send-keys -t main Space
    wait_until "intro page $page to turn" changed_from "$before" || return 1
  done
}
# Through the intro to the main menu or to an offer.
through_intro_or_offer() {
  turn_intro_pages && wait_until "the main menu or an offer" eval 'main_menu || offer_shown'
}

case_window_closed_on_page_2() {
  local folder="$WORK/journal-hup" keys page1_and_two
  keys=$(simple_general 45000; printf .)
  keys=${keys%.}
  # Page 1 to its prompt, then page 2's first two answers: line 208 asked.
  page1_and_two=${keys%%x*}x$'\n1500\n'
  start_in journal-hup "$folder" || return 1
  type_keys "$page1_and_two"
  wait_until "line 208's prompt" line_asked 208 || return 1
  local asked cursor
  asked=$(screen_text)
  cursor=$(cursor_at)
  kill -HUP "$(cat "$WORK/journal-hup.pid")"
  wait_until "QUILL to end with status 129" ended_with journal-hup 129 || return 1
  journal_in "$folder" || { FAILURE="no journal left in the folder"; return 1; }
  tm kill-server

  start_in journal-hup-2 "$folder" || return 1
  offer_shown || { FAILURE="no offer at the next start"; return 1; }
  if ! grep -q "Form  *T1 GENERAL" <<<"$(screen_text)" || ! grep -q "Answers given  *26$" <<<"$(screen_text)"; then
    FAILURE="the offer does not name the T1 GENERAL and its 26 answers"
    return 1
  fi
  tm send-keys -t main y
  wait_until "line 208 as it was asked, the cursor after its prompt" screen_and_cursor_are "$asked" "$cursor" || return 1
  type_keys "${keys#"$page1_and_two"}"
  wait_until "the end-of-calculation menu" end_menu_shown || return 1
  type_keys $'s\nsimple\n'
  wait_until "the main menu after saving" main_menu || return 1
  journal_in "$folder" && { FAILURE="the journal is still there after the save"; return 1; }
  same_as_straight "$folder" 45000 || return 1
  tm kill-server

  start_in journal-hup-3 "$folder" || return 1
  main_menu || { FAILURE="something was offered after the save"; return 1; }
}

case_terminated_at_a_yes_or_no() {
  local folder="$WORK/journal-term"
  start_in journal-term "$folder" || return 1
  # Line 101 and eight more lines empty: the Schedule 5 question.
  type_keys $'g30000\n\n\n\n\n\n\n\n\n'
  wait_until "the Schedule 5 question" yes_no_asked || return 1
  kill -TERM "$(cat "$WORK/journal-term.pid")"
  wait_until "QUILL to end with status 143" ended_with journal-term 143 || return 1
  tm kill-server

  start_in journal-term-2 "$folder" || return 1
  offer_shown || { FAILURE="no offer at the next start"; return 1; }
  # Nine answers: the zeros of the journal's room after them answer no Y
  # or N question.
  grep -q "Answers given  *9$" <<<"$(screen_text)" || { FAILURE="the offer does not count 9 answers"; return 1; }
  tm send-keys -t main n
  wait_until "the question to keep the answers" keep_asked || return 1
  tm send-keys -t main n
  wait_until "the main menu" main_menu || return 1
  journal_in "$folder" && { FAILURE="the journal is still there after N and N"; return 1; }
  if compgen -G "$folder/*.KEYS" >/dev/null; then
    FAILURE="answers were kept after N: $(ls "$folder")"
    return 1
  fi
  tm kill-server

  start_in journal-term-3 "$folder" || return 1
  main_menu || { FAILURE="something was offered after N and N"; return 1; }
}

# quill-replay on answers that stop in the middle of a return (a kept
# UNSAVED1.KEYS, say) keeps no journal.
case_replay_keeps_none() {
  local folder="$WORK/journal-replay"
  mkdir -p "$folder" || return 1
  printf 'abcg30000\n\n5\n' >"$folder/part.keys"
  (cd "$folder" && "$(dirname "$BIN")/quill-replay" part.keys >/dev/null)
  if journal_in "$folder"; then
    FAILURE="quill-replay left a journal: $(ls -a "$folder" | tr '\n' ' ')"
    return 1
  fi
}

# A journal far larger than any return (1 GiB, sparse) is offered up to its
# last whole answer and taken up into a journal of a return's size: the
# program's peak resident size stays under 64 MiB (in a sanitized build
# without the sanitizer's quarantine of freed memory, which is its own),
# and the file is given no blocks.
case_huge_journal_taken_up() {
  local folder="$WORK/journal-huge" journal kib journals
  start_in journal-huge "$folder" || return 1
  type_keys $'g30000\n\n5\n'
  wait_until "line 113's prompt" line_asked 113 || return 1
  kill -HUP "$(cat "$WORK/journal-huge.pid")"
  wait_until "QUILL to end with status 129" ended_with journal-huge 129 || return 1
  tm kill-server
  journal=$(compgen -G "$folder/.quill-journal-*") || { FAILURE="no journal left in the folder"; return 1; }
  truncate -s 1G "$journal" || return 1

  start_in journal-huge-2 "$folder" \
    "env ASAN_OPTIONS=\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}quarantine_size_mb=0 /usr/bin/time -f %M -o $WORK/journal-huge.rss" ||
    return 1
  offer_shown || { FAILURE="no offer of the 1 GiB journal"; return 1; }
  grep -q "Answers given  *3$" <<<"$(screen_text)" || { FAILURE="the offer does not count 3 answers"; return 1; }
  tm send-keys -t main y
  wait_until "line 113 asked again" line_asked 113 || return 1
  type_keys $'7\n'
  wait_until "line 114's prompt" line_asked 114 || return 1
  tm send-keys -t main C-c
  wait_until "QUILL to end with status 130" ended_with journal-huge-2 130 || return 1
  kib=$(tail -n 1 "$WORK/journal-huge.rss")  # after a line for the exit status
  ((kib < 65536)) || { FAILURE="the peak resident size was $kib KiB"; return 1; }
  mapfile -t journals < <(compgen -G "$folder/.quill-journal-*")
  if ((${#journals[@]} != 1)) || (($(stat -c %s "${journals[0]}") > 1048576)) || (($(du -k "${journals[0]}" | cut -f1) > 1024)); then
    FAILURE="the journals left: $(ls -ls "${journals[@]}" | tr '\n' ' ')"
    return 1
  fi
  tm kill-server

  start_in journal-huge-3 "$folder" || return 1
  offer_shown && grep -q "Answers given  *4$" <<<"$(screen_text)" ||
    { FAILURE="the next start does not offer the 4 answers"; return 1; }
}

case_window_closed_on_page_2
report $? "the window closed at a page-2 question: offered at the next start, Y brings the question back; saved, the files of a straight run, and nothing offered after"
case_terminated_at_a_yes_or_no
report $? "SIGTERM at a Y or N question of page 1 (status 143): offered at the next start; N and N leave nothing, and nothing is offered after"
case_huge_journal_taken_up
report $? "a 1 GiB journal: offered with its 3 answers, taken up under 64 MiB into a journal of a return's size, which the next start offers with the answer given since"
case_replay_keeps_none
report $? "quill-replay of answers that stop in the middle of a return keeps no journal"
