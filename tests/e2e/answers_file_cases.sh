# `quill FILE.KEYS` on the real program, sourced by run_e2e.sh after the
# journal's cases (their start_in, turn_intro_pages, offer_shown,
# keep_asked, ended_with and line_asked, the corrections' simple_general
# and same_as_straight): a
# return typed half-way, its window closed and its answers kept as
# UNSAVED1.KEYS, is taken up from that file at the question after its last
# answer, finished and saved; the saved return's SIMPLE.KEYS opens it at
# its end-of-calculation menu, where F2 lists its answers; and a file that
# cannot be read is said in one line before the main menu.

# Case `name`'s QUILL started in `folder` on the answers file `file`, its
# exit status in name.status, its three intro pages turned.
start_on() {
  mkdir -p "$2" &&
    start "$1" "cd '$2' && '$BIN' '$3'; echo \$? >'$WORK/$1.status'" &&
    tm set-option -sg escape-time 0 && turn_intro_pages
}

# S at the end-of-calculation menu, as SIMPLE on C:: the files of the
# return typed straight through, line 101 at 45000.
saved_as_straight() {
  type_keys $'s\nsimple\n'
  wait_until "the main menu after saving" main_menu || return 1
  same_as_straight "$1" 45000
}

# The final screen of quill-replay on `file` in `folder`, as the pane shows
# it: REPLAYED_TEXT its rows without trailing blanks, REPLAYED_CURSOR its
# cursor as tmux counts (from 0).
replayed() {
  local out row column
  out=$(cd "$1" && "$(dirname "$BIN")/quill-replay" "$2" 2>/dev/null)
  REPLAYED_TEXT=$(head -n 25 <<<"$out" | sed 's/ *$//')
  read -r row column < <(sed -n 's/^cursor: row \([0-9]*\), column \([0-9]*\)$/\1 \2/p' <<<"$out")
  [[ -n "$row" ]] && REPLAYED_CURSOR="$((column - 1)) $((row - 1))"
}
shows_replayed() { [[ "$(screen_text | sed 's/ *$//')" == "$REPLAYED_TEXT" && "$(cursor_at)" == "$REPLAYED_CURSOR" ]]; }
kept_as_unsaved1() { grep -q "Its answers are kept as C:UNSAVED1.KEYS" <<<"$(screen_text)"; }
first_answer_listed() { answers_list_shown && grep -q "(line 101) *45000$" <<<"$(screen_text)"; }

case_unsaved_answers_taken_up() {
  local folder="$WORK/takeup" keys part
  keys=$(simple_general 45000; printf .)
  keys=${keys%.}
  # Page 1 to its prompt, then page 2's first two answers: line 208 asked.
  part=${keys%%x*}x$'\n1500\n'
  start_in takeup-typed "$folder" || return 1
  type_keys "$part"
  wait_until "line 208's prompt" line_asked 208 || return 1
  kill -HUP "$(cat "$WORK/takeup-typed.pid")"
  wait_until "QUILL to end with status 129" ended_with takeup-typed 129 || return 1
  tm kill-server

  start_in takeup-kept "$folder" || return 1
  offer_shown || { FAILURE="no offer at the next start"; return 1; }
  tm send-keys -t main n
  wait_until "the question to keep the answers" keep_asked || return 1
  tm send-keys -t main y
  wait_until "the answers kept as UNSAVED1.KEYS" kept_as_unsaved1 || return 1
  tm send-keys -t main Space
  wait_until "the main menu" main_menu || return 1
  tm send-keys -t main q
  wait_until "QUILL to end with status 0" ended_with takeup-kept 0 || return 1
  tm kill-server

  # The screen a straight run of UNSAVED1.KEYS ends on, line 208 asked.
  replayed "$folder" UNSAVED1.KEYS || { FAILURE="quill-replay of UNSAVED1.KEYS showed no screen"; return 1; }
  start_on takeup-file "$folder" UNSAVED1.KEYS || return 1
  wait_until "line 208 as a straight run of UNSAVED1.KEYS shows it" shows_replayed || return 1
  type_keys "${keys#"$part"}"
  wait_until "the end-of-calculation menu" end_menu_shown || return 1
  saved_as_straight "$folder"
}

case_saved_answers_taken_up() {
  local folder="$WORK/takeup"
  [[ -f "$folder/SIMPLE.KEYS" ]] || { FAILURE="no SIMPLE.KEYS saved by the case before"; return 1; }
  rm -f "$folder/UNSAVED1.KEYS"
  start_on takeup-saved "$folder" SIMPLE.KEYS || return 1
  wait_until "the end-of-calculation menu" end_menu_shown || return 1
  tm send-keys -t main F2
  wait_until "the answers list" answers_list_shown || return 1
  tm send-keys -t main Home
  wait_until "the first answer, line 101, listed" first_answer_listed || return 1
  tm send-keys -t main Escape
  wait_until "the end-of-calculation menu again" end_menu_shown || return 1
  saved_as_straight "$folder"
}

unreadable_said() {
  grep -q "^ NONE.KEYS cannot be read: NONE.KEYS is not in " <<<"$(screen_text)" &&
    grep -q "\[ Press any key to continue \]" <<<"$(screen_text)"
}

case_unreadable_answers_file() {
  start_on takeup-none "$WORK/takeup-none" NONE.KEYS || return 1
  wait_until "the line saying why" unreadable_said || return 1
  tm send-keys -t main Space
  wait_until "the main menu" main_menu || return 1
  tm send-keys -t main q
  wait_until "QUILL to end with status 0" ended_with takeup-none 0
}

case_unsaved_answers_taken_up
report $? "a half-typed return's window closed, its answers kept as UNSAVED1.KEYS: quill UNSAVED1.KEYS hands it over at line 208 as a straight run of it shows it, and finished it saves the files of a straight run"
case_saved_answers_taken_up
report $? "quill SIMPLE.KEYS opens the saved return at its end-of-calculation menu, F2 lists its answers from line 101, and S saves it again as it was"
case_unreadable_answers_file
report $? "quill NONE.KEYS says in one line that it cannot be read, and a key goes on to the main menu"
