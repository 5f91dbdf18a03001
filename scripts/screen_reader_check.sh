#!/usr/bin/env bash
# Listens to Zorvik with a real screen reader: starts it on Xvfb with openbox,
# a session bus, the AT-SPI registry, speech-dispatcher (espeak-ng) and Orca,
# plays the start of a free-mode run with real X input (xdotool): Start, then
# two answers typed into the answer box and sent with Enter. Prints what Orca
# said after each step, from the "SPEECH OUTPUT" lines of its debug log, and
# fails unless the question was spoken after Start and a new one after each
# answer. Orca gets a home and XDG folders of its own, removed at the end.
# Not part of the test command: a manual check, like accessibility_check.sh.
#   Usage: [ZORVIK_BINARY=...] bash scripts/screen_reader_check.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source scripts/packages.sh
install_missing xvfb openbox x11-utils xdotool dbus-x11 at-spi2-core orca speech-dispatcher \
    speech-dispatcher-espeak-ng espeak-ng
binary=$(realpath "${ZORVIK_BINARY:-build/zorvik}")
[[ -x "$binary" ]] || { echo "no program at $binary: build it first (see README)" >&2; exit 1; }

home=$(mktemp -d)
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
log="$home/orca-debug.log"

source scripts/display.sh
start_display 1280x1024
trap 'stop_display; rm -rf "$home"' EXIT
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
# speech-dispatcher in the foreground of its own, so it ends with the script;
# Orca finds it through the runtime folder. espeak-ng speaks into ALSA's null
# device: a machine without a sound card would otherwise hang every utterance.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cp -r /etc/speech-dispatcher "$home/speechd"
printf '\nAudioOutputMethod "alsa"\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n' \
    >>"$home/speechd/speechd.conf"
speech-dispatcher --run-single --timeout 0 --config-dir "$home/speechd" >/dev/null 2>&1 &
pids+=($!)
sleep 1

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 200); do
    xwininfo -name "Zorvik1.0" 2>/dev/null | grep -q 'IsViewable' && break
    sleep 0.05
done
window=$(xdotool search --name '^Zorvik1\.0$' | head -n 1)

# Orca writes its debug file in large delayed chunks; opened line-buffered,
# each utterance is there as soon as it is spoken. Chinese role names, as a
# child here hears them.
LANGUAGE=zh_CN /usr/bin/python3 -c '
import builtins, runpy, sys
log = sys.argv[1]
def line_buffered(name, mode="r", *args, **kwargs):
    if name == log and "w" in mode:
        return builtins.open(name, mode, buffering=1, encoding="utf-8")
    return builtins.open(name, mode, *args, **kwargs)
sys.argv = ["orca", "--debug", "--debug-file", log]
runpy.run_path("/usr/bin/orca", init_globals={"open": line_buffered}, run_name="__main__")
' "$log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    grep -q 'About to launch Orca' "$log" 2>/dev/null && break
    sleep 0.1
done
sleep 4

spoken_since() {  # line number -> the utterances logged after it
    tail -n +"$(($1 + 1))" "$log" | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{'established.*$/\1/p"
}
mark() { wc -l <"$log"; }
status=0
check() {  # step, utterances, pattern a new question must match
    local step="$1" said="$2" pattern="$3"
    echo "after $step:"
    if [[ -n "$said" ]]; then sed 's/^/    /' <<<"$said"; else echo "    (nothing)"; fi
    grep -Eq "$pattern" <<<"$said" || { echo "    PROBLEM: no question spoken" >&2; status=1; }
}
question='[0-9]+ [-+×÷] [0-9]+ ='

# The places of the controls in the window's client area (the menu bar is
# 19 pixels high): 自由模式, the number of questions, 开始.
xdotool windowactivate --sync "$window"
xdotool mousemove --window "$window" 81 60 click 1
sleep 0.5
xdotool mousemove --window "$window" 168 109 click 1
xdotool type --delay 100 3
sleep 1
at=$(mark)
xdotool mousemove --window "$window" 283 59 click 1
sleep 3
check "Start" "$(spoken_since "$at")" "$question"
for answer in 1 2; do
    at=$(mark)
    xdotool type --delay 100 7
    xdotool key Return
    sleep 3
    check "answer $answer (7, Enter)" "$(spoken_since "$at")" "通知 $question"
done
exit "$status"
