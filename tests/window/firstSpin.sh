#!/usr/bin/env bash
# Plays the real program with a real mouse on a 1280 x 720 display: to the map, into machine 1, one spin, and out.
# Usage: firstSpin.sh ROAMWELL ROAMWELL-DRIVE
set -euo pipefail

data=$(mktemp -d)
env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy "$1" --data "$data" --size 1280x720 &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$data"' EXIT

# In pixels from the top left.
WORLD_1=(400 340)
SHOP_CLOSE=(1064 94) # Empty sky while no shop is open.
SPIN=(1170 660)

# The analytics file tells how far the game has come.
# click_until EVENT X Y [X Y]...
click_until() {
    local event=$1 spots=("${@:2}") i
    until grep -qs "$event" "$data/analytics.jsonl"; do
        kill -0 $game || { echo "the game ended before $event"; exit 1; }
        ((SECONDS < 240)) || { echo "the game never reached $event"; exit 1; }
        for ((i = 0; i < ${#spots[@]}; i += 2)); do
            xdotool mousemove "${spots[i]}" "${spots[i + 1]}" click --repeat 1 --delay 200 1
        done
    done
}

# Some launches open on the shop's poster; the first click then opens the shop and the second closes it.
click_until '选择关卡_1' "${WORLD_1[@]}" "${SHOP_CLOSE[@]}"
click_until 'missionCompleted\|missionFailed' "${SPIN[@]}"

kill -TERM $game # The same as closing the window.
wait $game

saved=$(printf 'get save_exp\nget save_explevel\n' | "$2" --data "$data" -)
grep -q '=[1-9]' <<<"$saved" || { echo "the spin was not saved: $saved"; exit 1; }
