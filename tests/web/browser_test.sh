#!/usr/bin/env bash
# The browser build in a real headless Chromium (tests/web/browser_test.py, then
# tests/web/phone_test.py on the same site), as scripts/test runs it after the desktop
# suites:
#
#     tests/web/browser_test.sh BUILD/quenda-solve
#
# Installs Chromium, its driver and Selenium when missing (exit 77, skipped, only when
# they cannot be installed), builds the site with scripts/web (the libraries and the
# game's build folder come from its cache, so a second run compiles only what changed)
# and drives it.
set -euo pipefail
cd "$(dirname "$0")/../.."
solver=${1:?usage: browser_test.sh QUENDA_SOLVE}

packages=(chromium chromium-driver python3-selenium)
missing=()
for pkg in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "browser test: installing ${missing[*]}"
  if ! { "${sudo_cmd[@]}" apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
         "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    echo "browser test: Chromium cannot be installed here; skipped"
    exit 77
  fi
fi

site=build/web
scripts/web --out "$site"
/usr/bin/python3 tests/web/browser_test.py "$site" "$solver"
# The same site as an installed phone app: touch, back gesture, safe area, offline.
exec /usr/bin/python3 tests/web/phone_test.py "$site"
