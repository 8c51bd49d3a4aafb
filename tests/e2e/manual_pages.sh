#!/bin/sh
# The manual pages are proper ones (groff finds nothing to warn about) and
# agree with --help: every option and every exit status a program's usage
# names is described on its page.
#
# usage: manual_pages.sh MAN-FOLDER QUILL QUILL-REPLAY
set -eu
MAN=$(realpath "$1")
shift

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for program in "$@"; do
  name=$(basename "$program")
  page="$MAN/$name.1"
  [ -f "$page" ] || fail "no manual page $page"
  warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$page" 2>&1) || fail "groff could not read $page"
  [ -z "$warnings" ] || fail "groff warns about $name.1: $warnings"
  for option in $("$program" --help | grep -o -- '--[a-z]*' | sort -u); do
    grep -q -- "$(printf '%s' "$option" | sed 's/-/\\\\-/g')" "$page" ||
      fail "$name --help names $option, which $name.1 does not describe"
  done
  # Every exit status the usage names ("Exit status: 0 ...; 1 ...") has
  # its entry under EXIT STATUS.
  statuses=$("$program" --help | sed -n '/^Exit status:/,$p' | tr '\n' ' ' | grep -oE '(:|;) [0-9]+[ ;]' | tr -dc '0-9 ')
  [ -n "$statuses" ] || fail "$name --help names no exit status"
  for status in $statuses; do
    sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$page" | grep -qE "^\.(B|RI) \"?$status[ \"]|^\.B $status\$" ||
      fail "$name --help names exit status $status, which $name.1 does not describe"
  done
done
echo "ok: the manual pages are without warnings and describe every option and exit status of --help"
