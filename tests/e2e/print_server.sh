# A real print server for the end-to-end scripts, which source this file: a
# CUPS scheduler of the script's own (Debian's cupsd, as root, the way CI
# runs the suite), with its whole configuration, spool and logs in a
# temporary folder. It listens only on a socket in that folder, reached
# through CUPS_SERVER, so it can clash with no other run and with no print
# server of the machine. Its queues are raw and end in a backend of the
# script's own, in a private ServerBin, that keeps each job in a file.
#
#   need_print_server WHAT        ends the script: 77 (skipped) when not
#                                 root, 1 when the server is not installed
#   start_print_server FOLDER QUEUE...
#                                 the scheduler in FOLDER/server, a queue
#                                 for each name whose jobs are kept as
#                                 FOLDER/jobs/QUEUE/JOB-ID.job; no default
#   stop_print_server             on the way out, however the script ends
#
# Every client started after start_print_server (lpadmin, lpstat, QUILL's
# lp) reaches that scheduler alone: CUPS_SERVER names its socket, and the
# client configuration and lpoptions of the machine and of the user are
# replaced by empty ones; PRINTER and LPDEST are unset.

PRINT_SERVER_PID=""

need_print_server() {
  if [[ $(id -u) -ne 0 ]]; then
    echo "SKIP $1: its private CUPS scheduler runs as root, the way CI runs"
    echo "     the suite; run the tests as root (sudo make test) to include it"
    exit 77
  fi
  export PATH="$PATH:/usr/sbin:/sbin"
  local tool
  for tool in cupsd lpadmin lpstat cupsaccept cupsreject lp setpriv; do
    if ! command -v "$tool" >/dev/null; then
      echo "FAIL $1: $tool is not installed (make setup installs cups-daemon and cups-client)"
      exit 1
    fi
  done
}

# The scheduler's configuration. Its programs are the system's but for the
# backends: ServerBin is a folder of ours whose daemon/ is the system's (for
# cups-exec, which starts every job's programs) and whose backend/ holds
# only `keep`. No port is opened: the socket is the only way in, and the
# folder it is in is root's alone, so the policy lets anything through.
write_print_server_configuration() {
  local server="$1"
  mkdir -p "$server"/{etc,bin/backend,cache,state,spool,tmp,log} || return 1
  ln -s /usr/lib/cups/daemon "$server/bin/daemon" || return 1
  cat >"$server/etc/cups-files.conf" <<EOF
ServerRoot $server/etc
ServerBin $server/bin
CacheDir $server/cache
StateDir $server/state
RequestRoot $server/spool
TempDir $server/tmp
AccessLog $server/log/access_log
ErrorLog $server/log/error_log
PageLog $server/log/page_log
Printcap $server/printcap
SystemGroup root
EOF
  cat >"$server/etc/cupsd.conf" <<EOF
LogLevel info
Listen $server/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  # The backend keeps each job as JOB-ID.job in the folder its device URI
  # names (keep:/FOLDER), written beside it first and then renamed, so a
  # job is there whole or not at all. cupsd runs a backend that only its
  # owner may run as that owner, root: the folder is root's alone.
  cat >"$server/bin/backend/keep" <<'EOF'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct keep "Unknown" "Keeps each job in a file"'
  exit 0
fi
folder=${DEVICE_URI#keep:}
cat ${6:+"$6"} >"$folder/$1.part" && mv "$folder/$1.part" "$folder/$1.job"
EOF
  chmod 0700 "$server/bin/backend/keep"
}

# Start the scheduler, wait until it answers on its socket, add the queues.
start_print_server() {
  local folder="$1" server="$1/server" queue
  shift
  # A socket's path may hold at most 107 bytes.
  if ((${#server} > 90)); then
    echo "FAIL the print server's folder $server is too long a path for its socket"
    return 1
  fi
  write_print_server_configuration "$server" || return 1
  mkdir -p "$folder/client" "$folder/home" || return 1
  export CUPS_SERVER="$server/cups.sock" CUPS_SERVERROOT="$folder/client" HOME="$folder/home"
  unset PRINTER LPDEST
  # Should the script be killed outright, the scheduler gets SIGTERM too.
  setpriv --pdeathsig TERM -- cupsd -f -c "$server/etc/cupsd.conf" -s "$server/etc/cups-files.conf" \
    >"$server/log/cupsd.out" 2>&1 &
  PRINT_SERVER_PID=$!
  local tries=400  # 20 seconds
  while ((tries-- > 0)); do
    if ! kill -0 "$PRINT_SERVER_PID" 2>/dev/null; then
      PRINT_SERVER_PID=""
      break
    fi
    if [[ -S "$CUPS_SERVER" ]] && lpstat -r >/dev/null 2>&1; then
      for queue in "$@"; do
        mkdir -p "$folder/jobs/$queue" && lpadmin -p "$queue" -v "keep:$folder/jobs/$queue" -E || return 1
      done
      return 0
    fi
    sleep 0.05
  done
  echo "FAIL the private CUPS scheduler did not come up; its log:"
  cat "$server/log/cupsd.out" "$server/log/error_log" 2>/dev/null | tail -20 | sed 's/^/    | /'
  return 1
}

# Safe under set -e: a scheduler already gone is no failure.
stop_print_server() {
  [[ -n "$PRINT_SERVER_PID" ]] || return 0
  kill -TERM "$PRINT_SERVER_PID" 2>/dev/null || true
  local tries=100
  while ((tries-- > 0)) && kill -0 "$PRINT_SERVER_PID" 2>/dev/null; do sleep 0.05; done
  kill -KILL "$PRINT_SERVER_PID" 2>/dev/null || true
  wait "$PRINT_SERVER_PID" 2>/dev/null || true
  PRINT_SERVER_PID=""
}

# Wait until the scheduler holds no job that is not completed, so that no
# job still under way is missed, or counted later.
all_jobs_done() {
  local tries=400
  while ((tries-- > 0)); do
    [[ -z "$(lpstat -o 2>/dev/null)" ]] && return 0
    sleep 0.05
  done
  FAILURE="jobs still not completed after 20 seconds: $(lpstat -o 2>&1 | head -3)"
  return 1
}
