#!/bin/sh
# The Debian package as `make package` builds it from a build folder: its
# fields (name, version, the libraries it depends on, cups-client
# suggested, a description), its files unpacked into a root of its own,
# and the unpacked programs run from there: quill --version, and
# quill-replay on an example from the package's documentation. lintian
# (which `make setup` installs) judges the package too: without it the
# test fails rather than pass unjudged.
#
# usage: debian_package.sh BUILD-FOLDER
set -eu
BUILD=$(realpath "$1")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$WORK/cpack.log")"
deb=$(ls "$WORK"/out/*.deb)
[ "$(basename "$deb")" = "quill_92.2_$(dpkg --print-architecture).deb" ] || fail "the package is $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quill ] || fail "Package: $(field Package)"
[ "$(field Version)" = 92.2 ] || fail "Version: $(field Version)"
for library in libc6 libstdc++6 libtinfo6; do
  field Depends | tr ',' '\n' | grep -q "^ *$library\( \|$\)" || fail "Depends does not name $library: $(field Depends)"
done
[ "$(field Suggests)" = cups-client ] || fail "Suggests: $(field Suggests)"
field Description | head -n 1 | grep -q "income-tax return" || fail "Description: $(field Description | head -n 1)"
[ "$(field Description | wc -l)" -gt 2 ] || fail "the description has no long part"

dpkg -x "$deb" "$WORK/root"
for file in usr/bin/quill usr/bin/quill-replay usr/share/man/man1/quill.1.gz usr/share/man/man1/quill-replay.1.gz \
  usr/share/doc/quill/README.md usr/share/doc/quill/copyright usr/share/doc/quill/changelog.gz \
  usr/share/doc/quill/examples/general_simple.keys; do
  [ -f "$WORK/root/$file" ] || fail "the package holds no /$file"
done

[ "$("$WORK/root/usr/bin/quill" --version | head -n 1)" = "QUILL VERSION 92.2" ] ||
  fail "the unpacked quill --version says $("$WORK/root/usr/bin/quill" --version)"
mkdir "$WORK/run" && cd "$WORK/run"
said=$("$WORK/root/usr/bin/quill-replay" --clock "04-30-1993 12:00:00" \
  "$WORK/root/usr/share/doc/quill/examples/general_simple.keys" | tail -n 1)
[ "$said" = 'saved C:LAST.TAX and C:LAST.KEYS: refund $40.11' ] || fail "the unpacked quill-replay said: $said"
[ -f LAST.TAX ] || fail "the unpacked quill-replay saved no LAST.TAX"

command -v lintian >/dev/null 2>&1 || fail "lintian is not installed (make setup installs it)"
lintian --fail-on error,warning "$deb" >"$WORK/lintian.log" 2>&1 ||
  fail "lintian finds fault with the package: $(cat "$WORK/lintian.log")"
echo "ok: $(basename "$deb"): fields, files, lintian, and the unpacked programs run"
