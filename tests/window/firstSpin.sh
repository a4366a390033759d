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

# reported CALL: the credits that analytics has under it.
reported() {
    sed -n "s/.*\"$1\",\"item\":\"金币\",\"count\":\([0-9]*\).*/\1/p" "$data/analytics.jsonl" | awk '{n += $1} END {print n + 0}'
}
expected=save_gold=$((50000 - $(reported itemUse) + $(reported itemPurchase)))
saved=$("$2" --data "$data" - <<<'get save_gold')
[[ $saved == "$expected" ]] || { echo "expected $expected but found $saved"; exit 1; }
