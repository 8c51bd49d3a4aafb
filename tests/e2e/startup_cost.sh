#!/bin/sh
# What the programs make the loader do before main, held where the start-up
# measures left it: quill-replay loads no curses library (its terminal is a
# key script) and quill no library of curses but terminfo's, and the pages
# of each program that the loader writes as it relocates them stay few, so
# that tables of pointers (a printed page's rows of texts, say) are not
# copied page by page at every start. docs/PERFORMANCE.md says what each
# costs.
#
# usage: startup_cost.sh QUILL QUILL-REPLAY
set -eu

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

# The pages the loader writes: those its relative relocations fall in.
relocated_pages() {
  readelf -r -W "$1" | awk '$3 == "R_X86_64_RELATIVE" || $3 == "R_AARCH64_RELATIVE" {
    page[substr($1, 1, length($1) - 3)] = 1 } END { n = 0; for (p in page) n++; print n }'
}

# Of the program at 10 pages and the earlier tables at 98, 16 leaves room
# for a few more vtables and small tables, not for a table of pages.
MOST_PAGES=16

needed "$2" | grep -qE 'curses|tinfo|form' && fail "quill-replay loads a curses library: $(needed "$2" | tr '\n' ' ')"
needed "$1" | grep -qE 'ncurses|form' && fail "quill loads more of curses than terminfo: $(needed "$1" | tr '\n' ' ')"
for program in "$1" "$2"; do
  pages=$(relocated_pages "$program")
  [ "$pages" -le "$MOST_PAGES" ] || fail "the loader writes $pages pages of $(basename "$program") as it relocates it (at most $MOST_PAGES)"
done
echo "start-up: quill-replay needs $(needed "$2" | tr '\n' ' '); quill $(needed "$1" | tr '\n' ' ');" \
  "relocated pages $(relocated_pages "$1") and $(relocated_pages "$2")"
