#!/bin/sh
# Remakes the README's picture of the work area: starts the built program under its own Xvfb
# with openbox, in a scratch home, presses Create, opens a sample model with Open File, and
# takes the screen where the program's windows are.
#
#   tools/screenshot/screenshot.sh [BUILD_DIR] [MODEL] [OUTPUT]
#
# Needs xvfb, openbox, xdotool and imagemagick (apt-get install xvfb openbox xdotool imagemagick).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
model=${2:-House.pic}
out=${3:-$top/docs/workarea.png}
for tool in Xvfb openbox xdotool import; do
    command -v "$tool" >/dev/null || { echo "screenshot: $tool is missing" >&2; exit 1; }
done
[ -x "$build/gridcraft" ] || { echo "screenshot: no program in $build (make run builds it)" >&2; exit 1; }

scratch=$(mktemp -d)
pids=
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

number=$(( $$ % 500 + 200 ))
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
export DISPLAY=":$number" HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE || true
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids="$pids $!"
tries=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    tries=$((tries + 1)); [ $tries -lt 100 ] || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
openbox >/dev/null 2>&1 &
pids="$pids $!"
sleep 1

"$build/gridcraft" &
pids="$pids $!"
container=$(xdotool search --sync --onlyvisible --name '^Gridcraft Win3' | head -n 1)
xdotool windowactivate --sync "$container"
sleep 0.5
xdotool key --clearmodifiers alt+c                    # the main menu's Create
xdotool search --sync --onlyvisible --name '^Shapes' >/dev/null
sleep 0.5
xdotool windowactivate --sync "$container"
xdotool key --clearmodifiers alt+o                    # the work area's Open File
dialog=$(xdotool search --sync --onlyvisible --name '^Open$' | head -n 1)
xdotool windowactivate --sync "$dialog" || true
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "$model"
xdotool key Return
tries=0
until xdotool search --onlyvisible --name "\\[$model\\]" >/dev/null 2>&1; do
    tries=$((tries + 1)); [ $tries -lt 100 ] || { echo "screenshot: $model did not open" >&2; exit 1; }
    sleep 0.1
done
sleep 1

# The area the container's frame and the palette cover.
left=1024 top=768 right=0 bottom=0
for window in $(xdotool search --onlyvisible --name '^(Gridcraft Win3|Shapes)'); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$X" -lt "$left" ] && left=$X
    [ "$Y" -lt "$top" ] && top=$Y
    [ $((X + WIDTH)) -gt "$right" ] && right=$((X + WIDTH))
    [ $((Y + HEIGHT)) -gt "$bottom" ] && bottom=$((Y + HEIGHT))
done
# Room for the window frames openbox draws around them.
left=$((left > 8 ? left - 8 : 0)) top=$((top > 45 ? top - 45 : 0))
right=$((right + 8 < 1024 ? right + 8 : 1024)) bottom=$((bottom + 8 < 768 ? bottom + 8 : 768))
mkdir -p "$(dirname "$out")"
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$out"
echo "screenshot: $out"
