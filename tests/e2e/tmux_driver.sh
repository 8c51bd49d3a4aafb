# Drives QUILL in real terminals for the end-to-end scripts, which source
# this file: each case starts the program in its own tmux server (80x25),
# types at it and reads the pane back. Waiting is always polling for the
# expected screen, with a time limit; that nothing changes is seen once the
# program ($BIN, which the scripts set) has read the keys and waits for the
# next. A case reports PASS or FAIL with the last screen; stop_tmux_servers,
# called on the way out, ends every server.

# The box characters must survive the trip through tmux.
export LC_ALL=C.UTF-8
unset TMUX

SERVERS=()
SOCKET_DIR="${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)"
stop_tmux_servers() {
  local server
  for server in "${SERVERS[@]}"; do
    tmux -L "$server" kill-server 2>/dev/null
    rm -f "$SOCKET_DIR/$server"
  done
}

PASSED=0
FAILED=0
SOCK=""       # the tmux server of the case being run
ROWS=()       # the pane as last captured, ROWS[1] to ROWS[25]
FAILURE=""    # why the case failed

# Keys sent note how far the program had read and written first, so that
# stays_as can tell when it has taken them.
tm() {
  [[ "${1:-}" != send-keys ]] || note_before_keys
  tmux -u -L "$SOCK" "$@"
}

# Start a case's server running `command` in an 80x25 pane that stays after
# the program ends, so that its last screen can be read. The command starts
# in an empty folder of the case's own (under WORK), so that what QUILL
# leaves in the folder it was started in (the journal of a return ended by
# a signal) reaches no other case.
start() {
  SOCK="quill-e2e-$$-$1"
  PROGRAM_PID=""
  SERVERS+=("$SOCK")
  local folder="${WORK:-$PWD}/started-$1"
  mkdir -p "$folder" &&
    tmux -u -L "$SOCK" -f /dev/null new-session -d -s main -x 80 -y 25 -c "$folder" "$2" &&
    tm set-option -t main remain-on-exit on >/dev/null
}

capture() {
  local text
  text=$(tm capture-pane -p -t main "$@" 2>/dev/null) || return 1
  mapfile -t ROWS <<<"$text"
  ROWS=("" "${ROWS[@]}")  # rows count from 1, as on the screen
}

# The text at row r, column c (both 1-based), `length` characters long.
at() { local row="${ROWS[$1]:-}"; printf '%s' "${row:$(($2 - 1)):$3}"; }

# Poll until `check` (a command run on a fresh capture) succeeds.
wait_until() {
  local what="$1"
  shift
  local tries=400  # 20 seconds: a loaded machine with a sanitized build is slow
  while ((tries-- > 0)); do
    if capture && "$@"; then return 0; fi
    sleep 0.05
  done
  FAILURE="timed out waiting for $what"
  return 1
}

# The process of the program in the case's pane, in PROGRAM_PID: the
# pane's own process or the first under it that runs $BIN. Looked for
# again only once the one found has ended, so that keys cost no more to
# send than the read of /proc/PID/io.
PROGRAM_PID=""
find_program() {
  [[ -n "$PROGRAM_PID" && -d "/proc/$PROGRAM_PID" ]] && return 0
  PROGRAM_PID=""
  local exe pid queue
  exe=$(readlink -f "$BIN") || return 1
  queue=("$(tm display-message -p -t main '#{pane_pid}' 2>/dev/null)")
  while ((${#queue[@]} > 0)); do
    pid=${queue[0]}
    queue=("${queue[@]:1}")
    [[ -n "$pid" ]] || continue
    if [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == "$exe" ]]; then
      PROGRAM_PID=$pid
      return 0
    fi
    # shellcheck disable=SC2207 # ids, one a word
    queue+=($(ps -o pid= --ppid "$pid" 2>/dev/null))
  done
  return 1
}

# The bytes process $1 has read and written so far, from /proc/PID/io, in
# IO_READ and IO_WRITTEN (read with the shell's own read, without a fork).
read_io() {
  local key value
  IO_READ="" IO_WRITTEN=""
  while read -r key value; do
    case $key in
      rchar:) IO_READ=$value ;;
      wchar:) IO_WRITTEN=$value ;;
    esac
  done 2>/dev/null <"/proc/$1/io"
  [[ -n "$IO_READ" ]]
}

SENT_TO="" SENT_READ=0 SENT_WRITTEN=0
note_before_keys() {
  SENT_TO=""
  find_program && read_io "$PROGRAM_PID" || return 0
  SENT_TO=$PROGRAM_PID SENT_READ=$IO_READ SENT_WRITTEN=$IO_WRITTEN
}

# The program waits for a key with nothing left to do: asleep in poll
# without a time limit (its wait for the rest of a key's sequence, and any
# other, has one). Where the system call cannot be read (another user,
# under Yama), asleep in poll twice over, further apart than such a wait.
waits_for_a_key() {
  local call
  if call=$(cat "/proc/$1/syscall" 2>/dev/null); then
    [[ "$call" =~ ^7\ [^\ ]+\ [^\ ]+\ 0xffffffff(ffffffff)?\  ]]
    return
  fi
  asleep_in_poll "$1" && sleep 0.1 && asleep_in_poll "$1"
}
asleep_in_poll() {
  [[ "$(cat "/proc/$1/wchan" 2>/dev/null)" == do_sys_poll ]] &&
    [[ "$(awk '{ sub(/.*\) /, ""); print $1 }' "/proc/$1/stat" 2>/dev/null)" == S ]]
}

# The keys sent last are taken: the program has read since and waits for
# the next key.
keys_taken() {
  read_io "$SENT_TO" && ((IO_READ > SENT_READ)) && waits_for_a_key "$SENT_TO"
}

# Nothing changes: once the program has taken the keys sent last, the pane
# is still `before`; read again after a round trip to tmux when the program
# wrote anything, so that tmux has shown it. A program that has ended
# changes nothing either.
stays_as() {
  local before="$1" tries=400  # 20 seconds, as wait_until
  if [[ -z "$SENT_TO" ]]; then
    FAILURE="no process running $BIN was found when the keys were sent"
    return 1
  fi
  while [[ -d "/proc/$SENT_TO" ]] && ! keys_taken; do
    if ((--tries <= 0)); then
      FAILURE="the program did not take the keys within 20 seconds"
      return 1
    fi
    sleep 0.05
  done
  capture && [[ "$(screen_text)" == "$before" ]] || return 1
  read_io "$SENT_TO" && [[ "$IO_WRITTEN" == "$SENT_WRITTEN" ]] && return 0
  tm display-message -p -t main '' >/dev/null 2>&1
  capture && [[ "$(screen_text)" == "$before" ]]
}

screen_text() { printf '%s\n' "${ROWS[@]:1}"; }

intro_page_1() { [[ "$(at 4 22 1)" == "╔" ]]; }
main_menu() { [[ "$(at 3 35 10)" == "MAIN  MENU" && "$(at 23 29 22)" == "Please enter selection" ]]; }
changed_from() { [[ "$(screen_text)" != "$1" ]]; }
file_has_lines() { [[ -f "$1" ]] && (($(wc -l <"$1") >= $2)); }

# From the start of the program to the main menu: one key per intro page.
through_intro() {
  local page before
  wait_until "the first intro page" intro_page_1 || return 1
  for page in 1 2 3; do
    if main_menu; then
      FAILURE="the main menu came after $((page - 1)) of the 3 intro pages"
      return 1
    fi
    before=$(screen_text)
    tm send-keys -t main Space
    wait_until "intro page $page to turn" changed_from "$before" || return 1
  done
  wait_until "the main menu after the intro" main_menu
}

summary_shown() { grep -q "ONE PAGE SUMMARY" <<<"$(screen_text)"; }
printer_prompt() { grep -q "PLEASE TURN YOUR PRINTER ON, THEN PRESS ANY KEY TO CONTINUE" <<<"$(screen_text)"; }

# From the main menu: R, the husband's return on C:, P at its summary and a
# key at the printer prompt, so that the printout is handed to lp.
print_from_summary() {
  local before
  before=$(screen_text)
  tm send-keys -t main R
  wait_until "the data drive question" changed_from "$before" || return 1
  tm send-keys -t main Enter
  tm send-keys -t main -l husband
  tm send-keys -t main Enter
  wait_until "the one-page summary" summary_shown || return 1
  tm send-keys -t main P
  wait_until "the printer prompt" printer_prompt || return 1
  tm send-keys -t main Space
}

report() {
  if [[ $1 -eq 0 ]]; then
    echo "PASS $2"
    PASSED=$((PASSED + 1))
  else
    echo "FAIL $2: ${FAILURE:-failed}"
    if [[ -n "$SOCK" ]] && capture; then screen_text | sed 's/^/    | /'; fi
    FAILED=$((FAILED + 1))
  fi
  FAILURE=""
  [[ -z "$SOCK" ]] || tmux -L "$SOCK" kill-server 2>/dev/null
  SOCK=""
}
