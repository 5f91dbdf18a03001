#!/usr/bin/env bash
# Takes the README's picture of the main window, frame included, on a display
# of its own (Xvfb with openbox): docs/screenshot-main.png.
#
#   scripts/screenshot.sh        the window at its normal size
#   scripts/screenshot.sh 2x     also docs/screenshot-main-2x.png, drawn at
#                                twice the size (QT_SCALE_FACTOR=2)
#   scripts/screenshot.sh 150    also docs/screenshot-main-150.png, drawn at
#                                a display scale of 150 % (any whole percent)
#   scripts/screenshot.sh small  only docs/screenshot-small-screen.png: the whole
#                                of a 1280x800 screen with the window drawn at
#                                twice the size, taller than the screen; its
#                                title bar must stay on the screen
#   scripts/screenshot.sh settings
#                                only the two settings windows, each opened from
#                                the menu on a 1280x1024 screen, first over the
#                                main window as it starts, then with the main
#                                window moved up and left: pictures of
#                                the whole screen in build/screenshots/, the
#                                frame's place printed; fails unless each frame
#                                is centred on the screen
#   ZORVIK_BINARY=path ...       another build of the program (default build/zorvik)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${ZORVIK_BINARY:-$root/build/zorvik}"
out="$root/docs"

missing=()
for tool in Xvfb:xvfb openbox:openbox xwininfo:x11-utils xprop:x11-utils /usr/bin/import:imagemagick \
    xdotool:xdotool; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if ((${#missing[@]})); then
    echo "missing tools; install them with: apt-get install ${missing[*]}" >&2
    exit 1
fi
[[ -x "$program" ]] || { echo "no program at $program: build it first (see README)" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/display.sh"
trap stop_display EXIT
screen_size=1600x1200
[[ "${1:-}" == small ]] && screen_size=1280x800
[[ "${1:-}" == settings ]] && screen_size=1280x1024
start_display "$screen_size"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

shoot() {  # target file, extra environment
    local target="$1" pid client frame place
    shift
    env "$@" "$program" >/dev/null 2>&1 &
    pid=$!
    pids+=("$pid")
    for _ in $(seq 200); do
        xwininfo -name "Zorvik1.0" 2>/dev/null | grep -q 'IsViewable' && break
        sleep 0.05
    done
    # Let the window take its final size inside the frame and draw a frame of
    # each picture.
    sleep 1.5
    client="$(xwininfo -name "Zorvik1.0" | awk '/Window id:/ { print $4 }')"
    frame="$(frame_of "$client")"
    if [[ -n "${whole_screen:-}" ]]; then
        /usr/bin/import -window root "$target"
    else
        /usr/bin/import -window "$frame" "$target"
    fi
    place="$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h " frame at " x "," y }')"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$target: $(/usr/bin/identify -format '%wx%h' "$target"), $place"
}

frame_place() {  # window title -> "WxH frame at X,Y, centre X,Y"
    local frame
    frame="$(frame_of "$(xwininfo -name "$1" | awk '/Window id:/ { print $4 }')")"
    xwininfo -id "$frame" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { printf "%dx%d frame at %d,%d, centre %g,%g\n", w, h, x, y, x + w / 2, y + h / 2 }'
}

# Opens a settings window from the menu 参数设置 with the mouse (item 1
# 设置数值范围, item 2 设置运算符号), shoots the screen, checks that the frame
# is centred and closes the window with Esc.
shoot_settings() {  # menu item, window title, target file
    local mx my place
    eval "$(xwininfo -name "Zorvik1.0" | awk '/Absolute upper-left X/ { print "mx=" $4 } /Absolute upper-left Y/ { print "my=" $4 }')"
    xdotool mousemove $((mx + 25)) $((my + 9)) click 1
    sleep 0.5
    xdotool mousemove $((mx + 40)) $((my + 31 + ($1 - 1) * 24)) click 1
    for _ in $(seq 200); do
        xwininfo -name "$2" 2>/dev/null | grep -q 'IsViewable' && break
        sleep 0.05
    done
    sleep 1
    /usr/bin/import -window root "$3"
    place="$(frame_place "$2")"
    echo "$3: $2, $place"
    [[ "$place" == *"centre 640,512" ]] || { echo "$2 is not centred on the 1280x1024 screen" >&2; status=1; }
    xdotool key Escape
    sleep 0.5
}

mkdir -p "$out"
if [[ "${1:-}" == settings ]]; then
    shots="$root/build/screenshots"
    mkdir -p "$shots"
    status=0
    "$program" >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 200); do
        xwininfo -name "Zorvik1.0" 2>/dev/null | grep -q 'IsViewable' && break
        sleep 0.05
    done
    sleep 1
    echo "main window: $(frame_place Zorvik1.0)"
    shoot_settings 1 数值设置 "$shots/range-window.png"
    shoot_settings 2 符号设置 "$shots/operator-window.png"
    xdotool search --name '^Zorvik1\.0$' windowmove 100 100
    sleep 1
    echo "main window moved: $(frame_place Zorvik1.0)"
    shoot_settings 1 数值设置 "$shots/range-window-main-moved.png"
    shoot_settings 2 符号设置 "$shots/operator-window-main-moved.png"
    exit "$status"
fi
if [[ "${1:-}" == small ]]; then
    whole_screen=1
    shoot "$out/screenshot-small-screen.png" QT_SCALE_FACTOR=2
    exit 0
fi
shoot "$out/screenshot-main.png"
if [[ "${1:-}" == 2x ]]; then
    shoot "$out/screenshot-main-2x.png" QT_SCALE_FACTOR=2
fi
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
    shoot "$out/screenshot-main-$1.png" QT_SCALE_FACTOR="$(awk -v percent="$1" 'BEGIN { print percent / 100 }')"
fi
