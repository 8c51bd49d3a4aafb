# Corrections on the real program, sourced by run_e2e.sh after its helpers:
# a typed T1 GENERAL with line 101 corrected from the end-of-calculation
# menu and saved with S, then retrieved with R and corrected again from its
# summary; each time the files are those quill-replay makes of the return
# typed straight through with the new amount, the moment of saving aside.

# An employee on the short calculation: line 101 (the amount given), the
# pension plan and R.R.S.P. at 1,500 each, CPP 696, UI 900 on the 52-week
# period, 9,000 tax deducted, everything else empty or no; up to the
# end-of-calculation menu. A newline stands for Enter.
simple_general() {
  printf 'g%s\n\n\n\n\n\n\n\n\nn\nn\n\n\n\n\n\n\n\n\n\n\nx' "$1"
  printf '\n1500\n1500\n\n\n\n\n\n\nn\n\nx\n\n\n\n\n\n\n\n\nx'
  printf 'nnnn696\n900\na\nnn\n\n\nnn\n\nx'
  printf 'nxn\n\nnx\n\n\nnx9000\n\n\n\n\n\nnx\n'
}

line101_asked_with() { grep -q "(line 101).*\$$1\$" <<<"$(screen_text)"; }
# The run stopped at line `1` (308 or 312), its kept amount `2` typed.
line_asked_with() { grep -q "(line $1).*\$$2\$" <<<"$(screen_text)"; }
answers_list_shown() { grep -q "ANSWERS GIVEN TO THIS RETURN" <<<"$(screen_text)"; }
simple_summary() { [[ "$(at 1 3 12)" == "C:SIMPLE.TAX" ]] && grep -q "Press F2" <<<"$(screen_text)"; }

# The data file without the date and time of saving.
undated() { sed -E 's/[0-9]{2}-[0-9]{2}-[0-9]{4}/DATE/; s/[0-9]{2}:[0-9]{2}:[0-9]{2}/TIME/' "$1"; }

# The answers file without its stamp, which names the moment of saving and
# the checksum of the data file that moment is written in.
unstamped() { grep -v "the data file's CRC-32 is" "$1"; }

# SIMPLE.TAX and SIMPLE.KEYS in `folder` against quill-replay's of the
# return typed straight with line 101 at `amount`.
same_as_straight() {
  local folder="$1" amount="$2" straight="$WORK/straight-$2"
  mkdir -p "$straight" || return 1
  { printf 'abc'; simple_general "$amount"; printf 's\nsimple\n'; } >"$straight/answers.keys"
  (cd "$straight" && "$(dirname "$BIN")/quill-replay" answers.keys >/dev/null) || {
    FAILURE="quill-replay of the straight return failed"
    return 1
  }
  if ! grep -q "$amount" "$folder/SIMPLE.TAX" 2>/dev/null || [[ ! -f "$straight/SIMPLE.TAX" ]]; then
    FAILURE="no SIMPLE.TAX with line 101 at $amount: $(ls "$folder" "$straight")"
    return 1
  fi
  if ! cmp -s <(undated "$folder/SIMPLE.TAX") <(undated "$straight/SIMPLE.TAX"); then
    FAILURE="SIMPLE.TAX differs from the straight return's: $(diff <(undated "$folder/SIMPLE.TAX") <(undated "$straight/SIMPLE.TAX") | head -4)"
    return 1
  fi
  if ! cmp -s <(unstamped "$folder/SIMPLE.KEYS") <(unstamped "$straight/SIMPLE.KEYS"); then
    FAILURE="SIMPLE.KEYS differs from the straight return's: $(diff <(unstamped "$folder/SIMPLE.KEYS") <(unstamped "$straight/SIMPLE.KEYS") | head -4)"
    return 1
  fi
}

# What the correction changed: total income from the old amount to the new.
changes_shown() {
  local text before after
  text=$(screen_text)
  before=$(money "$1")
  after=$(money "$2")
  grep -q "WHAT THE CORRECTION CHANGED" <<<"$text" &&
    grep -Fq "TOTAL INCOME  (line 150)" <<<"$text" &&
    grep -Eq "\(line 150\) +[$]${before//./[.]} +[$]${after//./[.]} *$" <<<"$text"
}
# A whole-dollar amount as the amount mask writes it: 45000 as 45,000.00.
money() { sed -E ':a; s/^([0-9]+)([0-9]{3})/\1,\2/; ta; s/$/.00/' <<<"$1"; }

# F2, Home (the first answer of the return, line 101), Enter; the old
# amount erased with Backspace and `amount` typed; the CPP and U.I. premiums
# paid on it (lines 308 and 312) kept with Enter where the run stops at
# them; what that changed, and a key; then S and SIMPLE.
correct_line101() {
  local old="$1" amount="$2"
  tm send-keys -t main F2
  wait_until "the answers list" answers_list_shown || return 1
  tm send-keys -t main Home
  tm send-keys -t main Enter
  wait_until "line 101 asked again with $old typed" line101_asked_with "$old" || return 1
  local i
  for ((i = 0; i < ${#old}; i++)); do tm send-keys -t main BSpace; done
  tm send-keys -t main -l "$amount"
  tm send-keys -t main Enter
  wait_until "line 308 asked again with 696 typed" line_asked_with 308 696 || return 1
  tm send-keys -t main Enter
  wait_until "line 312 asked again with 900 typed" line_asked_with 312 900 || return 1
  tm send-keys -t main Enter
  wait_until "what the correction changed, line 150 from $old to $amount" changes_shown "$old" "$amount" || return 1
  tm send-keys -t main Space
  wait_until "the end-of-calculation menu after the correction" end_menu_shown || return 1
  type_keys $'s\nsimple\n'
  wait_until "the main menu after saving" main_menu
}

# The case `1` started in a folder of its own, WORK/`1`, and the return
# typed with line 101 at 45000 up to its end-of-calculation menu.
simple_at_end_menu() {
  mkdir -p "$WORK/$1" || return 1
  start "$1" "cd '$WORK/$1' && '$BIN'" || return 1
  through_intro || return 1
  local keys
  keys=$(simple_general 45000; printf .)  # the dot keeps the last Enter
  type_keys "${keys%.}"
  wait_until "the end-of-calculation menu" end_menu_shown
}

case_correct_at_end_menu() {
  simple_at_end_menu correct || return 1
  correct_line101 45000 50000 || return 1
  same_as_straight "$WORK/correct" 50000 || return 1
  # The saved return from R: F2 at its summary, line 101 once more.
  tm send-keys -t main r
  wait_until "the drive question" drive_question || return 1
  tm send-keys -t main Enter
  tm send-keys -t main -l simple
  tm send-keys -t main Enter
  wait_until "the summary of SIMPLE.TAX with its F2 line" simple_summary || return 1
  correct_line101 50000 55000 || return 1
  same_as_straight "$WORK/correct" 55000
}

case_correct_at_end_menu
report $? "line 101 corrected at the end menu, then from the saved return's summary: each save as a straight run's"
