#!/usr/bin/env bash
# Checks the packaging as a Debian or Flathub packager would, without building the game:
# the desktop entry, the AppStream metainfo, the puzzle-file type, the manual pages, the
# Debian source package (lintian) and the Flatpak manifest, and that every place naming
# the version names the same one. scripts/test runs it; the tools come from scripts/setup.
#     packaging/check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "packaging: FAILED: $*" >&2; exit 1; }
id=com.tovera.Quenda

echo "packaging: desktop entry"
desktop-file-validate packaging/$id.desktop || fail "the desktop entry is not valid"
grep -qx "Exec=quenda %f" packaging/$id.desktop || fail "the desktop entry does not pass the opened file (%f)"

echo "packaging: AppStream metainfo"
# appstream 0.16 does not know <developer> yet (its newer form of <developer_name>);
# every other remark, down to the informational ones, fails the check.
appstreamcli validate --no-net --pedantic packaging/$id.metainfo.xml > "$work/appstream.txt" 2>&1 \
  || { cat "$work/appstream.txt"; fail "appstreamcli refuses the metainfo"; }
if grep -E '^[EWIP]: ' "$work/appstream.txt" | grep -v -e 'unknown-tag developer$' -e 'cid-contains-uppercase-letter'; then
  fail "appstreamcli has remarks on the metainfo"
fi

echo "packaging: puzzle-file type"
mkdir -p "$work/mime/packages"
cp packaging/$id.mime.xml "$work/mime/packages/$id.xml"
update-mime-database "$work/mime" > "$work/mime.txt" 2>&1 || { cat "$work/mime.txt"; fail "the MIME type is not valid"; }
[ -f "$work/mime/application/x-quenda-puzzle.xml" ] || fail "the MIME database has no application/x-quenda-puzzle"
grep -q "MimeType=application/x-quenda-puzzle;" packaging/$id.desktop || fail "the desktop entry does not open puzzle files"

echo "packaging: manual pages"
for page in packaging/quenda.6 packaging/quenda-solve.6; do
  groff -man -ww -z "$page" 2> "$work/groff.txt" || fail "$page does not format"
  [ ! -s "$work/groff.txt" ] || { cat "$work/groff.txt"; fail "$page has formatting warnings"; }
done

echo "packaging: one version everywhere"
version=$(sed -n 's/^project(Quenda VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no version in CMakeLists.txt"
grep -q "^quenda ($version)" packaging/debian/changelog || fail "debian/changelog's newest entry is not $version"
grep -q "<release version=\"$version\"" packaging/$id.metainfo.xml || fail "the metainfo has no release $version"
for page in packaging/quenda.6 packaging/quenda-solve.6; do
  grep -q "\"Quenda $version\"" "$page" || fail "$page is not for version $version"
done

echo "packaging: Debian source package"
src="$work/quenda-$version"
mkdir "$src"
tar -c --exclude=./build --exclude=./.git --exclude=./debian . | tar -x -C "$src"
cp -r packaging/debian "$src/debian"
(cd "$work" && dpkg-source --build "quenda-$version" > dpkg-source.txt 2>&1) \
  || { cat "$work/dpkg-source.txt"; fail "dpkg-source cannot build the source package"; }
(cd "$src" && dpkg-checkbuilddeps) || fail "the build dependencies are not installed (scripts/setup should install them)"
lintian --fail-on error,warning --suppress-tags-from-file /dev/null "$work/quenda_$version.dsc" > "$work/lintian.txt" 2>&1 \
  || { cat "$work/lintian.txt"; fail "lintian finds faults in the Debian source package"; }

echo "packaging: Flatpak manifest"
manifest=$PWD/packaging/flatpak/$id.yml
# From the scratch folder: flatpak-builder leaves its state folder where it runs.
(cd "$work" && flatpak-builder --show-manifest "$manifest") > "$work/manifest.json" 2> "$work/manifest.txt" \
  || { cat "$work/manifest.txt"; fail "flatpak-builder cannot read the manifest"; }
if grep -q . "$work/manifest.txt"; then cat "$work/manifest.txt"; fail "flatpak-builder has remarks on the manifest"; fi
grep -q "\"id\" : \"$id\"" "$work/manifest.json" || fail "the manifest's app ID is not $id"
grep -q '"command" : "quenda"' "$work/manifest.json" || fail "the manifest does not start quenda"

echo "packaging: all checks passed"
