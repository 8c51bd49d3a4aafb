#!/usr/bin/env bash
# End-to-end runs of the real program in a real terminal: each case starts
# QUILL in its own tmux server (80x25), types at it and reads the pane back.
# Waiting is always polling for the expected screen, with a time limit.
#
#   run_e2e.sh BINARY

set -u

if [[ $# -ne 1 ]]; then
  echo "usage: $0 BINARY" >&2
  exit 2
fi
BIN=$(realpath "$1")
GOLDEN=$(realpath "$(dirname "$0")/../golden")

# shellcheck source=tmux_driver.sh
source "$(dirname "$0")/tmux_driver.sh"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quill-e2e.XXXXXX")
cleanup() {
  stop_tmux_servers
  rm -rf "$WORK"
}
trap cleanup EXIT

# Whether the SGR sequences in `text` switch to yellow: bright yellow in
# 16 or 256 colours, or brown (yellow) with bold on an 8-colour terminal.
is_yellow() {
  local codes
  codes=";$(grep -o $'\e\\[[0-9;:]*m' <<<"$1" | tr -d $'\e[m' | tr '\n' ';');"
  [[ $codes == *";93;"* || $codes == *";38;5;11;"* || $codes == *";38:5:11;"* ]] && return 0
  [[ $codes == *";33;"* && $codes == *";1;"* ]]
}

# --- a. the intro box in yellow, the pages, the main menu --------------------
case_intro_and_menu() {
  start intro "'$BIN'" || return 1
  wait_until "the first intro page" intro_page_1 || return 1
  capture -e || return 1
  local row4="${ROWS[4]}"
  if ! is_yellow "${row4%%╔*}"; then
    FAILURE="the box corner on row 4 is not yellow: $(printf '%q' "${row4:0:60}")"
    return 1
  fi
  through_intro || return 1
  capture -e || return 1
  local row7="${ROWS[7]}"
  local hot_key=$'<((\e\\[[0-9;:]*m)*)H'
  if [[ ! $row7 =~ $hot_key ]] || ! is_yellow "${BASH_REMATCH[1]}"; then
    FAILURE="the letter H on row 7 is not yellow: $(printf '%q' "${row7:0:60}")"
    return 1
  fi
}

# --- b. Esc in an amount entry is held until Enter -----------------------------
entry_prompt() {
  local x y
  read -r x y < <(tm display-message -p -t main '#{cursor_x} #{cursor_y}')
  [[ -n "$x" && "$(at $((y + 1)) "$x" 1)" == '$' ]] && PROMPT_ROW=$((y + 1)) && PROMPT_COLUMN=$x
}
typed_digits() { [[ "$(at "$PROMPT_ROW" "$PROMPT_COLUMN" 4)" == '$123' ]]; }

# Start a case and go through the intro and G to the prompt of line 101.
at_first_amount() {
  start "$1" "'$BIN'" || return 1
  through_intro || return 1
  tm send-keys -t main G
  wait_until 'the first "$" entry prompt' entry_prompt
}

shows_text() { [[ "$(screen_text)" == "$1" ]]; }
abandon_asked() { [[ "$(at $((PROMPT_ROW + 1)) 1 51)" == "Abandon this return and lose its answers ?  Y or N" ]]; }

case_escape_in_entry() {
  at_first_amount escape || return 1
  local before
  tm send-keys -t main -l 123
  wait_until "the digits typed after the prompt" typed_digits || return 1
  before=$(screen_text)
  tm send-keys -t main Escape
  if ! stays_as "$before"; then
    FAILURE="the screen changed when Esc was pressed during the entry"
    return 1
  fi
  # Enter services it: the question on the next line; N puts the entry back
  # as it stood at the Enter, the digits still typed; Esc again and Y leave
  # for the menu.
  tm send-keys -t main Enter
  wait_until "the abandon question under the entry" abandon_asked || return 1
  tm send-keys -t main n
  wait_until "line 101 given back with its digits" shows_text "$before" || return 1
  tm send-keys -t main Escape Enter
  wait_until "the abandon question again" abandon_asked || return 1
  tm send-keys -t main y
  wait_until "the main menu after Y" main_menu
}

# --- b2. Esc and Enter sent in one write are Esc, then Enter ------------------
case_escape_enter_one_write() {
  at_first_amount escape-enter || return 1
  tm send-keys -t main -l 123
  wait_until "the digits typed after the prompt" typed_digits || return 1
  tm send-keys -t main -H 1b 0d
  wait_until "the abandon question after Esc and Enter in one write" abandon_asked || return 1
  tm send-keys -t main Y
  wait_until "the main menu after Y" main_menu
}

# --- b3. an invalid byte is dropped alone: the digits and Enter after it count
case_invalid_byte() {
  at_first_amount invalid-byte || return 1
  local row=$PROMPT_ROW column=$PROMPT_COLUMN
  tm send-keys -t main -H 31 ff 32 33 0d
  wait_until "the next line's prompt after the amount" next_prompt_below "$row" || return 1
  local typed
  typed=$(at "$row" "$column" 20)
  if [[ "${typed%"${typed##*[! ]}"}" != '$123' ]]; then
    FAILURE="line 101 shows $typed, not \$123"
    return 1
  fi
}
next_prompt_below() { entry_prompt && ((PROMPT_ROW > $1)); }

# --- b4. Alt+Q at the menu, as tmux sends it (Esc and q in one write) --------
help_page() { ! main_menu && [[ -n "$(screen_text | tr -d ' \n')" ]]; }

case_alt_q_at_the_menu() {
  start alt-q "'$BIN'" || return 1
  through_intro || return 1
  tm send-keys -t main M-q
  if ! stays_as "$(screen_text)" || ! main_menu; then
    FAILURE="Alt+Q at the menu did not leave the menu standing"
    return 1
  fi
  # Still running and taking keys.
  tm send-keys -t main H
  wait_until "the help page after Alt+Q" help_page
}

# --- c. Ctrl-C and signals end the program with the terminal as it was --------
# The case runs QUILL from a script that keeps `stty -g` before and after,
# the exit status, QUILL's process id, and what the shell could still read
# afterwards (nothing: what was typed ahead goes with QUILL).
start_recorded() {
  local name="$1" setup="${2:-true}"
  cat >"$WORK/$name.sh" <<EOF
before=\$(stty -g)
$setup
bash -c 'echo \$\$ >"$WORK/$name.pid"; exec "$BIN"'
status=\$?
after=\$(stty -g)
stty -icanon min 0 time 5
leftover=\$(head -c 100 | tr -d '\r\n')
stty "\$before"
printf '%s\n%s\n%s\n%s\n' "\$before" "\$after" "\$status" "\$leftover" >'$WORK/$name.out'
EOF
  start "$name" "bash '$WORK/$name.sh'" && through_intro
}

# After start_recorded NAME: the program ended with `status`, the terminal
# settings unchanged, the ordinary screen back, nothing left for the shell.
ended_restored() {
  local name="$1" status="$2" lines
  wait_until "the program to end" file_has_lines "$WORK/$name.out" 4 || return 1
  mapfile -t lines <"$WORK/$name.out"
  if [[ "${lines[0]}" != "${lines[1]}" ]]; then
    FAILURE="stty -g before: ${lines[0]} after: ${lines[1]}"
    return 1
  fi
  if [[ "${lines[2]}" != "$status" ]]; then
    FAILURE="exit status ${lines[2]}, not $status"
    return 1
  fi
  if [[ -n "${lines[3]}" ]]; then
    FAILURE="typed-ahead keys reached the shell: ${lines[3]:0:40}"
    return 1
  fi
  capture || return 1
  if grep -q "MAIN  MENU" <<<"$(screen_text)"; then
    FAILURE="the menu was left on the screen"
    return 1
  fi
}

case_ctrl_c_restores_terminal() {
  start_recorded ctrl-c || return 1
  # Ctrl-C with a paste of 5,000 characters right behind it.
  local line paste=""
  printf -v line '%099d' 0
  for _ in {1..50}; do paste+="$line"$'\r'; done
  tm send-keys -t main C-c \; send-keys -t main -l "$paste"
  ended_restored ctrl-c 130
}

case_ctrl_c_takes_keys_still_arriving() {
  start_recorded ctrl-c-late || return 1
  # Keys still arriving while QUILL ends, a few milliseconds apart as a
  # paste in pieces or a key macro sends them, go with it: none reaches the
  # shell, and none is echoed onto the screen the shell gets back.
  local keys=(send-keys -t main C-c)
  for i in 1 2 3 4 5 6; do keys+=(\; run-shell "sleep 0.005" \; send-keys -t main -l "LEAK$i ")
  done
  tm "${keys[@]}"
  ended_restored ctrl-c-late 130 || return 1
  if grep -q "LEAK" <<<"$(screen_text)"; then
    FAILURE="keys typed after Ctrl-C were echoed: $(grep -m1 LEAK <<<"$(screen_text)")"
    return 1
  fi
}

case_signals_restore_terminal() {
  start_recorded signals || return 1
  local pid before
  pid=$(cat "$WORK/signals.pid")
  # SIGPIPE is ignored: the program goes on and takes keys.
  kill -PIPE "$pid"
  before=$(screen_text)
  tm send-keys -t main H
  wait_until "the help page after SIGPIPE" changed_from "$before" || return 1
  kill -USR1 "$pid"
  ended_restored signals $((128 + 10))
}

# --- d. a terminal too small shows the notice; back to size, the screen returns
too_small_notice() {
  grep -q "QUILL needs a terminal of at least 80 columns and 25 rows" <<<"$(screen_text)" &&
    grep -q "70 columns and 20 rows" <<<"$(screen_text)"
}

case_resize() {
  start resize "'$BIN'" || return 1
  through_intro || return 1
  tm resize-window -t main -x 70 -y 20
  wait_until "the notice for a 70x20 terminal" too_small_notice || return 1
  # Work waits while the terminal is too small: this key must go nowhere.
  tm send-keys -t main H
  capture || return 1
  stays_as "$(screen_text)" || {
    FAILURE="the notice did not stay while the terminal was too small"
    return 1
  }
  tm resize-window -t main -x 80 -y 25
  wait_until "the main menu redrawn at 80x25" main_menu || return 1
  if ! stays_as "$(screen_text)"; then
    FAILURE="the key typed during the notice was acted on"
    return 1
  fi
}

# --- e. Q at the main menu: exit status 0, the menu left on the screen ---------
case_quit() {
  # The pane's shell then waits quietly, so that nothing else is written
  # below what the program left.
  start quit "'$BIN'; echo \"status=\$?\" >'$WORK/quit.out'; exec sleep 60" || return 1
  through_intro || return 1
  tm send-keys -t main Q
  wait_until "the program to end after Q" file_has_lines "$WORK/quit.out" 1 || return 1
  if [[ "$(cat "$WORK/quit.out")" != "status=0" ]]; then
    FAILURE="Q ended the program with $(cat "$WORK/quit.out")"
    return 1
  fi
  wait_until "the menu left on the ordinary screen" main_menu
}

# --- f2. an `lp` that never ends: the screen says PRINTING meanwhile, Esc
# gives the I/O fault screen, a signal ends QUILL, the time limit gives the
# time-out; `lp` is never left running.
hang_lp() {
  mkdir -p "$WORK/hang/bin" || return 1
  cp "$GOLDEN/two_children.TAX" "$WORK/hang/HUSBAND.TAX" || return 1
  cat >"$WORK/hang/bin/lp" <<STANDIN
#!/bin/sh
echo \$\$ >'$WORK/hang/lp.pid'
exec sleep 1000
STANDIN
  chmod +x "$WORK/hang/bin/lp"
  rm -f "$WORK/hang/lp.pid"
}
printing_shown() { grep -q "PRINTING T1 GENERAL FORM" <<<"$(screen_text)"; }
io_fault_shown() {
  grep -q "AN I/O FAULT HAS OCCURRED" <<<"$(screen_text)" &&
    grep -q "lp had not finished when Esc was pressed" <<<"$(screen_text)"
}
unknown_fault_shown() {
  grep -q "FAULT OF UNKNOWN ORIGIN" <<<"$(screen_text)" && grep -q "lp did not finish within 2 seconds" <<<"$(screen_text)"
}
lp_started() { [[ -s "$WORK/hang/lp.pid" ]]; }
lp_gone() {
  local state
  state=$(sed 's/.*) //' "/proc/$(cat "$WORK/hang/lp.pid")/stat" 2>/dev/null | cut -c1)
  [[ -z "$state" || "$state" == Z ]]
}

# From the main menu: R, the husband's return, P, a key at the printer
# prompt; then the hanging `lp` has the job and the screen says PRINTING.
print_to_hanging_lp() {
  print_from_summary || return 1
  wait_until "lp to start" lp_started || return 1
  wait_until "PRINTING on the screen while lp runs" printing_shown
}

case_esc_leaves_a_hanging_lp() {
  hang_lp || return 1
  start hang-esc "cd '$WORK/hang' && PATH='$WORK/hang/bin':\$PATH '$BIN'" || return 1
  through_intro || return 1
  print_to_hanging_lp || return 1
  tm send-keys -t main Escape
  wait_until "the I/O fault screen after Esc" io_fault_shown || return 1
  wait_until "lp to be ended" lp_gone || return 1
  tm send-keys -t main Escape
  wait_until "the main menu after Esc at the fault screen" main_menu
}

# Ended by `how`: a signal's name, or C-c typed.
case_signal_during_a_hanging_lp() {
  local how="$1" status="$2" name="hang-$1"
  hang_lp || return 1
  start_recorded "$name" "cd '$WORK/hang'; export PATH='$WORK/hang/bin':\$PATH" || return 1
  print_to_hanging_lp || return 1
  if [[ "$how" == C-c ]]; then
    tm send-keys -t main C-c
  else
    kill "-$how" "$(cat "$WORK/$name.pid")"
  fi
  ended_restored "$name" "$status" || return 1
  if ! lp_gone; then
    FAILURE="lp still runs after QUILL ended"
    return 1
  fi
}

case_hanging_lp_times_out() {
  hang_lp || return 1
  start hang-timeout "cd '$WORK/hang' && QUILL_PRINT_TIMEOUT=2 PATH='$WORK/hang/bin':\$PATH '$BIN'" || return 1
  through_intro || return 1
  print_to_hanging_lp || return 1
  wait_until "the time-out screen" unknown_fault_shown || return 1
  wait_until "lp to be ended" lp_gone || return 1
  tm send-keys -t main Space
  wait_until "the main menu after the time-out" main_menu
}

# --- g. R lists the folder's data files and shows a saved return's summary ---
drive_question() { [[ "$(at 3 1 40)" == "Enter new drive or <CR> for no change  >" ]]; }
listing_shows() { [[ "$(at 6 20 28)" == "C:  Directory of QUILL files" && "$(at 7 1 12)" == "HUSBAND .TAX" ]]; }
summary_shows() {
  [[ "$(at 1 3 13)" == "C:HUSBAND.TAX" && "$(at 1 29 22)" == "QUILL ONE PAGE SUMMARY" &&
    "$(at 3 65 12)" == "  \$45,000.00" ]]
}

case_retrieve() {
  mkdir -p "$WORK/retrieve" && cp "$GOLDEN/two_children.TAX" "$WORK/retrieve/husband.tax" || return 1
  start retrieve "cd '$WORK/retrieve' && '$BIN'" || return 1
  through_intro || return 1
  tm send-keys -t main r
  wait_until "the drive question" drive_question || return 1
  tm send-keys -t main Enter
  wait_until "the listing of the folder" listing_shows || return 1
  tm send-keys -t main -l husband
  tm send-keys -t main Enter
  wait_until "the one-page summary" summary_shows || return 1
  capture -e || return 1
  local title="${ROWS[1]}"
  if ! is_yellow "${title%%QUILL ONE PAGE*}"; then
    FAILURE="the summary title is not yellow: $(printf '%q' "${title:0:60}")"
    return 1
  fi
  tm send-keys -t main x
  wait_until "the main menu after the summary" main_menu
}

# --- h. a whole return typed to its end, saved with S, then retrieved -------
# A T1 SPECIAL with every amount left empty and every question answered no:
# the income page, the credits page, the summary with the Ontario steps and
# the GST screen, then S at the end menu, Enter at the drive question and
# the name SMITH. A newline stands for Enter.
ZERO_SPECIAL=$'s\n\n\n\n\n\n\n\nn\n\n\n\n\n\n\n\n\n\n\n\n\n\nxnnnn\n\n\nnn\n\n\n\nxxnnx\n\nx\n\nnx\n'
SAVE_AS_SMITH=$'s\nsmith\n'

# Type `keys` one at a time, a newline as Enter.
type_keys() {
  local keys="$1" i key
  for ((i = 0; i < ${#keys}; i++)); do
    key="${keys:i:1}"
    if [[ "$key" == $'\n' ]]; then tm send-keys -t main Enter; else tm send-keys -t main -l "$key"; fi
  done
}
end_menu_shown() { grep -q "All selections will also return you to the Main Menu" <<<"$(screen_text)"; }
smith_summary() { [[ "$(at 1 3 11)" == "C:SMITH.TAX" && "$(at 1 65 10)" == "T1:SPECIAL" ]]; }

case_save_and_retrieve() {
  mkdir -p "$WORK/save" || return 1
  start save "cd '$WORK/save' && '$BIN'" || return 1
  through_intro || return 1
  type_keys "$ZERO_SPECIAL"
  wait_until "the end-of-calculation menu" end_menu_shown || return 1
  type_keys "$SAVE_AS_SMITH"
  wait_until "the main menu after saving" main_menu || return 1
  if [[ "$(head -c 70 "$WORK/save/SMITH.TAX" | tr -d '\r')" != *'"C:SMITH.TAX"'* ]]; then
    FAILURE="SMITH.TAX begins $(head -c 70 "$WORK/save/SMITH.TAX" | od -c | head -2)"
    return 1
  fi
  tm send-keys -t main r
  wait_until "the drive question" drive_question || return 1
  tm send-keys -t main Enter
  tm send-keys -t main -l smith
  tm send-keys -t main Enter
  wait_until "the summary of SMITH.TAX" smith_summary
}

# --- k. F2 opens the answers list over a half-typed amount; Esc puts it back --
list_shown() { [[ "$(at 1 27 28)" == "ANSWERS GIVEN TO THIS RETURN" && "$(at "$1" 1 1)" == "►" ]]; }
cursor_at() { tm display-message -p -t main '#{cursor_x} #{cursor_y}'; }
screen_and_cursor_are() { [[ "$(screen_text)" == "$1" && "$(cursor_at)" == "$2" ]]; }

case_answers_list() {
  start_recorded answers-list || return 1
  tm send-keys -t main G
  wait_until 'the first "$" entry prompt' entry_prompt || return 1
  local row=$PROMPT_ROW
  tm send-keys -t main -l 28000 \; send-keys -t main Enter
  wait_until "line 102's prompt" next_prompt_below "$row" || return 1
  tm send-keys -t main -l 45
  wait_until "45 typed at line 102" eval '[[ "$(at "$PROMPT_ROW" "$PROMPT_COLUMN" 3)" == "\$45" ]]' || return 1
  local before cursor line102_row=$PROMPT_ROW line102_column=$PROMPT_COLUMN
  before=$(screen_text)
  cursor=$(cursor_at)

  tm send-keys -t main F2
  wait_until "the list with line 101's answer selected" list_shown 4 || return 1
  if [[ "$(at 4 3 55)" != "Employment Income before deductions from Box (line 101)" ||
        "$(at 4 62 5)" != "28000" ]]; then
    FAILURE="row 4 of the list is not line 101 with 28000: ${ROWS[4]}"
    return 1
  fi
  capture -e || return 1
  if ! is_yellow "${ROWS[1]%%ANSWERS*}ANSWERS"; then
    FAILURE="the title is not yellow: $(printf '%q' "${ROWS[1]:0:60}")"
    return 1
  fi
  # Too small a terminal while it is open, then the list comes back.
  tm resize-window -t main -x 70 -y 20
  wait_until "the notice for a 70x20 terminal" too_small_notice || return 1
  tm resize-window -t main -x 80 -y 25
  wait_until "the list redrawn at 80x25" list_shown 4 || return 1

  # Esc closes it: the question as it stood, and the typing goes on.
  tm send-keys -t main Escape
  wait_until "line 102 with 45 typed, as before F2" screen_and_cursor_are "$before" "$cursor" || return 1
  tm send-keys -t main -l 6 \; send-keys -t main Enter
  wait_until "line 104's prompt" next_prompt_below "$line102_row" || return 1
  local shown
  shown=$(at "$line102_row" "$line102_column" 5)
  if [[ "${shown% }" != '$456' ]]; then
    FAILURE="line 102 does not show \$456: ${ROWS[$line102_row]}"
    return 1
  fi

  # Ctrl-C in the list ends QUILL with the terminal as it was.
  tm send-keys -t main F2
  wait_until "the list with line 102's answer selected" list_shown 5 || return 1
  tm send-keys -t main C-c
  ended_restored answers-list 130
}

# --- i. the replay tool saves in the folder it runs in -----------------------
case_replay_saves_here() {
  local replay
  replay="$(dirname "$BIN")/quill-replay"
  mkdir -p "$WORK/replay" || return 1
  printf 'abc%s%s' "$ZERO_SPECIAL" "$SAVE_AS_SMITH" >"$WORK/replay/smith.keys"
  (cd "$WORK/replay" && "$replay" smith.keys >/dev/null) || {
    FAILURE="quill-replay failed"
    return 1
  }
  if ! grep -q '"VERSION 92.2","SPECIAL"' "$WORK/replay/SMITH.TAX" 2>/dev/null; then
    FAILURE="no SMITH.TAX of the T1 SPECIAL in the replay's folder: $(ls "$WORK/replay")"
    return 1
  fi
}

# --- j. the replay tool on a whole return's answers ending in T --------------
# It writes NAME.TAX and NAME.TXT in the folder it is run in; on the clock
# the golden printout was made by, the printout is that file.
case_replay_writes_text_file() {
  local golden replay
  golden=$(realpath "$(dirname "$0")/../golden")
  replay="$(dirname "$BIN")/quill-replay"
  mkdir -p "$WORK/replay-text" || return 1
  (cd "$WORK/replay-text" && "$replay" --clock "04-30-1993 12:00:00" "$golden/general_minimal.keys" >/dev/null) || {
    FAILURE="quill-replay failed"
    return 1
  }
  if [[ ! -f "$WORK/replay-text/MINIMAL.TAX" ]]; then
    FAILURE="no MINIMAL.TAX in the folder"
    return 1
  fi
  if ! cmp -s "$WORK/replay-text/MINIMAL.TXT" "$golden/general_MINIMAL.TXT"; then
    FAILURE="MINIMAL.TXT is missing or differs from the golden printout"
    return 1
  fi
}

if ! command -v tmux >/dev/null; then
  echo "FAIL tmux is not installed"
  echo "0 passed, 1 failed"
  exit 1
fi
if [[ ! -x "$BIN" ]]; then
  echo "FAIL no program at $BIN"
  echo "0 passed, 1 failed"
  exit 1
fi

case_intro_and_menu; report $? "intro box in yellow, pages turn, main menu"
case_escape_in_entry; report $? "Esc during an amount entry waits for Enter, then asks: N gives the entry back as typed, Y the menu"
case_escape_enter_one_write; report $? "Esc and Enter in one write during an amount ask, and Y brings the menu back"
case_invalid_byte; report $? "an invalid byte is dropped alone; the digits and Enter after it count"
case_alt_q_at_the_menu; report $? "Alt+Q at the menu (Esc and q in one write) neither quits nor chooses"
case_ctrl_c_restores_terminal; report $? "Ctrl-C ends the program with status 130, the terminal as it was, the paste after it gone"
case_ctrl_c_takes_keys_still_arriving; report $? "keys still arriving as Ctrl-C ends the program neither reach the shell nor show"
case_signals_restore_terminal; report $? "SIGPIPE is ignored; SIGUSR1 ends the program with status 138 and the terminal as it was"
case_resize; report $? "too small a terminal shows the notice, the screen comes back at 80x25"
case_quit; report $? "Q ends the program with status 0, leaving the menu on the screen"
case_esc_leaves_a_hanging_lp; report $? "Esc while a hanging lp has the job: the I/O fault screen, lp ended, Esc the menu"
case_signal_during_a_hanging_lp TERM 143; report $? "SIGTERM while a hanging lp has the job: status 143, the terminal as it was, lp ended"
case_signal_during_a_hanging_lp C-c 130; report $? "Ctrl-C while a hanging lp has the job: status 130, the terminal as it was, lp ended"
case_hanging_lp_times_out; report $? "a hanging lp is ended at QUILL_PRINT_TIMEOUT: the time-out screen, then the menu"
case_replay_writes_text_file; report $? "quill-replay of a return ending in T writes NAME.TAX and NAME.TXT"
case_retrieve; report $? "R lists the folder's data files and shows the summary of the one named"
case_save_and_retrieve; report $? "a whole return typed to its end, saved with S, comes back with R"
case_replay_saves_here; report $? "quill-replay of a return's answers writes its .TAX in the current folder"
case_answers_list; report $? "F2 lists the answers over a half-typed amount, redraws after a resize; Esc puts the line back; Ctrl-C in it restores the terminal"

source "$(dirname "$0")/file_cases.sh"
source "$(dirname "$0")/correction_cases.sh"
source "$(dirname "$0")/workings_cases.sh"
source "$(dirname "$0")/journal_cases.sh"
source "$(dirname "$0")/answers_file_cases.sh"

echo "$PASSED passed, $FAILED failed"
[[ $FAILED -eq 0 ]]
