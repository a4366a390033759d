#!/usr/bin/env bash
# Leaves the real game the way a player does: Escape on the map, then OK. The window is far taller than the picture,
# so the button is only hit when the mouse is mapped through the letterbox.
set -euo pipefail
game=$1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$(mktemp -d) SDL_AUDIODRIVER=dummy
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

"$game" --size 1000x1300 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name ROAMWELL)

# Nothing tells when the map stands, so this tries until it works. Sliding along the button makes sure that a try
# that comes too early does not choose a world.
while kill -0 $pid 2>/dev/null; do
    if ((SECONDS > 120)); then
        echo "The game did not quit." >&2
        exit 1
    fi
    xdotool windowfocus "$window" key Escape mousemove 280 686 mousedown 1 mousemove 390 686 mouseup 1 \
        sleep 0.3 2>/dev/null || true
done
wait $pid
test -s "$XDG_DATA_HOME/roamwell/save.db"
