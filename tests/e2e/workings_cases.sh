# How the figures were worked out, on the real program, sourced by
# run_e2e.sh after correction_cases.sh (whose simple return it types): F3
# at the end-of-calculation menu, the title in yellow, line 338's working
# and line 335's from it, and Esc three times back to the menu as it was,
# every row and the cursor.

workings_shown() { [[ "$(at 1 27 31)" == "HOW THE FIGURES WERE WORKED OUT" ]]; }
# The selection on the figure named `1` in the list, or on the figure used
# named `1` in a working.
selected_row() { grep -Eq "^► +($1 |Line $1 )" <<<"$(screen_text)"; }
working_of() { [[ "$(at 3 3 ${#1})" == "$1" ]]; }

case_workings_at_end_menu() {
  simple_at_end_menu workings || return 1
  local before cursor
  before=$(screen_text)
  cursor=$(cursor_at)

  tm send-keys -t main F3
  wait_until "the figures worked out" workings_shown || return 1
  capture -e || return 1
  if ! is_yellow "${ROWS[1]%%HOW*}HOW"; then
    FAILURE="the title is not yellow: $(printf '%q' "${ROWS[1]:0:60}")"
    return 1
  fi
  # Home, then down to line 338 a key at a time.
  local i shown
  tm send-keys -t main Home
  wait_until "line 101 selected" selected_row 101 || return 1
  for ((i = 0; i < 200; i++)); do
    capture || return 1
    selected_row 338 && break
    shown=$(screen_text)
    tm send-keys -t main Down
    wait_until "the selection moved down" changed_from "$shown" || return 1
  done
  selected_row 338 || { FAILURE="line 338 never selected"; return 1; }

  tm send-keys -t main Enter
  wait_until "line 338's working" working_of "Line 338  Line 335 X 17%" || return 1
  if [[ "$(at 4 3 20)" != "Rule: Line 335 X 17%" ]] || ! selected_row 335 ||
     ! grep -q '^  Worked out: 17% X \$8,052\.00 *\$1,368\.84$' <<<"$(screen_text)"; then
    FAILURE="line 338's working is not its rule, line 335 and 17% of \$8,052.00"
    return 1
  fi
  tm send-keys -t main Enter
  wait_until "line 335's working" working_of "Line 335  Total" || return 1

  tm send-keys -t main Escape
  wait_until "line 338's working again" working_of "Line 338" || return 1
  tm send-keys -t main Escape
  wait_until "the list again" eval 'workings_shown && selected_row 338' || return 1
  tm send-keys -t main Escape
  wait_until "the end-of-calculation menu as it was" screen_and_cursor_are "$before" "$cursor" || return 1
  tm send-keys -t main m
  wait_until "the main menu after M" main_menu || return 1
  [[ -f "$WORK/workings/LAST.TAX" ]] || { FAILURE="no LAST.TAX"; return 1; }
}

case_workings_at_end_menu
report $? "F3 at the end menu: line 338 worked out from line 335, then line 335's working; Esc three times gives the menu back as it was"
