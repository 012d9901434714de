#!/usr/bin/env bash
# cmake --install of a build tree into a fresh prefix: the game in bin/, its desktop
# entry in share/applications/ and its icon in the hicolor theme, as desktop
# environments look for them; the installed game starts and knows its version.
#     tests/install/install_test.sh BUILD_DIR
set -uo pipefail
build=${1:?usage: install_test.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$prefix/install.log" 2>&1 || { cat "$prefix/install.log"; fail "cmake --install failed"; }
for file in bin/quenda share/applications/quenda.desktop share/icons/hicolor/scalable/apps/quenda.svg \
  share/icons/hicolor/256x256/apps/quenda.png; do
  [ -f "$prefix/$file" ] || fail "$file is not installed under the prefix"
done
[ -x "$prefix/bin/quenda" ] || fail "bin/quenda is not executable"
entry="$prefix/share/applications/quenda.desktop"
grep -qx 'Exec=quenda' "$entry" || fail "the desktop entry does not start quenda"
grep -qx 'Icon=quenda' "$entry" || fail "the desktop entry does not name the icon"
if command -v desktop-file-validate > /dev/null; then desktop-file-validate "$entry" || fail "the desktop entry is not valid"; fi
head -c 8 "$prefix/share/icons/hicolor/256x256/apps/quenda.png" | od -An -tx1 | grep -q '89 50 4e 47' || fail "the icon is not a PNG"
version=$(HOME="$prefix" XDG_DATA_HOME="$prefix/data" "$prefix/bin/quenda" --version 2>&1 | head -n 1)
[[ "$version" == quenda\ * ]] || fail "the installed game does not run: $version"
echo "PASSED: $version installed with its desktop entry and icon"
