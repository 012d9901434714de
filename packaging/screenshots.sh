#!/usr/bin/env bash
# Makes the store screenshots the AppStream metainfo lists, with the game itself drawn
# offscreen at a phone's size and density 2: a puzzle in play (light) and the menu (dark).
# They are uploaded to the web site under the names the metainfo gives.
#     packaging/screenshots.sh BUILD/quenda OUTPUT_FOLDER
set -euo pipefail
game=${1:?usage: screenshots.sh QUENDA OUTPUT_FOLDER}
out=${2:?usage: screenshots.sh QUENDA OUTPUT_FOLDER}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A returning player: consent given, the first visit's popups seen.
seen='"GDPR_accepted":{"int":1},"is_not_first_opened":{"int":1},"tutorial_tip_shown":{"int":1},'
seen+='"new_settings_explanation_popup_shown":{"int":1},"hints_explanation_popup_shown":{"int":1},'
seen+='"hints_explanation_2_popup_shown":{"int":1},"dark_theme_explanation_popup_shown":{"int":1}'
mkdir -p "$work/light" "$work/dark"
printf '{"format":"quenda-preferences","values":{%s},"version":1}\n' "$seen" > "$work/light/prefs.json"
printf '{"format":"quenda-preferences","values":{%s,"settings.sync_dark_mode":{"int":0},"settings.dark_mode":{"int":1}},"version":1}\n' \
  "$seen" > "$work/dark/prefs.json"
# No advert cards over the pictures.
printf '{"fillRate": 0}\n' > "$work/no_adverts.json"
printf '5 5\n2 2 3 4 5\n2 3 4 5 1\n3 4 5 1 2\n4 5 1 2 3\n5 1 2 3 3\n' > "$work/puzzle.quenda"
printf 'wait 3\nkey right\nkey space\nkey right\nkey g\nkey down\nkey space\nwait 1\nscreenshot %s\n' "$out/game.png" > "$work/game.txt"
printf 'wait 3\nscreenshot %s\n' "$out/menu-dark.png" > "$work/menu.txt"

screen=(--headless --window 824x1720 --density 2 --seed 1 --ads "$work/no_adverts.json")
"$game" "${screen[@]}" --data-dir "$work/light" --play "$work/puzzle.quenda" --script "$work/game.txt" > "$work/game.log"
"$game" "${screen[@]}" --data-dir "$work/dark" --script "$work/menu.txt" > "$work/menu.log"
echo "screenshots: $out/game.png $out/menu-dark.png"
