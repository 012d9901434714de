#!/usr/bin/env bash
# cmake --install of a build tree into a staging folder (DESTDIR) under a fresh prefix:
# the game and quenda-solve in bin/, the desktop entry, icon, metainfo and puzzle-file
# type under the app ID where desktop environments and software centres look for them,
# the manual pages and the licence; the installed game starts and knows its version, and
# its manual page names every option its --help lists.
#     tests/install/install_test.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
id=com.tovera.Quenda
prefix=/opt/quenda-test
root="$stage$prefix"

DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" > "$stage/install.log" 2>&1 || { cat "$stage/install.log"; fail "cmake --install failed"; }
for file in bin/quenda bin/quenda-solve share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png \
  share/man/man6/quenda.6 share/man/man6/quenda-solve.6 share/doc/quenda/LICENSE; do
  [ -f "$root/$file" ] || fail "$file is not installed under the prefix"
done
[ -x "$root/bin/quenda" ] || fail "bin/quenda is not executable"
[ -x "$root/bin/quenda-solve" ] || fail "bin/quenda-solve is not executable"
entry="$root/share/applications/$id.desktop"
grep -qx 'Exec=quenda %f' "$entry" || fail "the desktop entry does not start quenda with the opened file"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name the icon"
if command -v desktop-file-validate > /dev/null; then desktop-file-validate "$entry" || fail "the desktop entry is not valid"; fi
head -c 8 "$root/share/icons/hicolor/256x256/apps/$id.png" | od -An -tx1 | grep -q '89 50 4e 47' || fail "the icon is not a PNG"

# An unwritable home, as in a build chroot: --version must still answer and make nothing.
version=$(HOME="$stage/no-home" XDG_DATA_HOME= "$root/bin/quenda" --version 2>&1 | head -n 1)
[[ "$version" == quenda\ * ]] || fail "the installed game does not run: $version"
[ ! -e "$stage/no-home" ] || fail "--version made a data folder"
printf '2 2\n1 2\n2 1\n' | "$root/bin/quenda-solve" > "$stage/solve.txt" 2>&1 || { cat "$stage/solve.txt"; fail "the installed quenda-solve does not run"; }

# Every option of --help has its entry in the manual page.
help=$("$root/bin/quenda" --help) || fail "--help failed"
options=$(grep -oE '^  --[a-z-]+' <<< "$help" | tr -d ' ')
[ -n "$options" ] || fail "--help lists no option"
page=$(sed 's/\\-/-/g' "$root/share/man/man6/quenda.6")
for option in $options; do
  grep -qE "^\.B[I]? $option( |$)" <<< "$page" || fail "the manual page has no entry for $option"
done
echo "PASSED: $version installed with its solver, desktop entry, icon, metainfo, file type and manual pages"
