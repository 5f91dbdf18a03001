#!/usr/bin/env bash
# Measures Zorvik against a bare Qt window of the same size on a display of
# its own (Xvfb, with openbox when installed): the time from process start to
# the window mapped, the resident memory once it is shown, and the CPU it uses
# over 20 s idle (the three pictures animating). Prints a Markdown table.
# Takes about four minutes.
#
# Start-up is timed in 51 runs of each program taken in turns (a run takes
# a tenth of a second), after three uncounted warm-up runs of each (the
# first starts read files the later ones find cached, while the new display
# and window manager settle); the program that goes first alternates from
# turn to turn, and each figure is the median of its runs, so a slow spell of
# the machine falls on both alike and moves the medians little. The moment
# the window is mapped comes from the X server's map events, heard by
# bench/window_mapped as they happen (polling with xwininfo took a core's
# worth of processes from the programs it timed, and saw the window only at
# its next look). Memory and idle CPU are the medians of five further runs.
#
#   scripts/measure_startup.sh        builds the "bench" preset first
#   scripts/measure_startup.sh windows  the Windows programs under wine, as
#                                     scripts/windows.sh built them (run it
#                                     first); wine's server is started once
#                                     beforehand, as Windows' own services are
#   ZORVIK_START_RUNS=n, ZORVIK_MEASURE_RUNS=n, ZORVIK_IDLE_SECONDS=s
#                                     fewer start-up runs, fewer memory and
#                                     CPU runs or a shorter idle spell, for a
#                                     quick look
#   ZORVIK_BEFORE=path                another build of the program, measured
#                                     in the same run as a third column (an
#                                     older version, to compare a change)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
platform="${1:-linux}"
build="$root/build-bench"
[[ $platform == windows ]] && build="$root/build-windows"
start_runs="${ZORVIK_START_RUNS:-51}"
runs="${ZORVIK_MEASURE_RUNS:-5}"
idle_seconds="${ZORVIK_IDLE_SECONDS:-20}"

missing=()
for tool in Xvfb:xvfb xwininfo:x11-utils xprop:x11-utils xdotool:xdotool pkg-config:pkg-config; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
[[ -f /usr/include/xcb/xcb.h ]] || missing+=(libxcb1-dev)
[[ -f /usr/include/fontconfig/fontconfig.h ]] || missing+=(libfontconfig-dev)
if ((${#missing[@]})); then
    echo "missing tools; install them with: apt-get install ${missing[*]}" >&2
    exit 1
fi
command -v openbox >/dev/null ||
    echo "openbox is not installed (apt-get install openbox): measuring without a window manager" >&2

# The watcher is a Linux X client, built with the bench preset on either
# platform (wine's windows are X windows too).
targets=(window_mapped)
[[ $platform == windows ]] || targets+=(zorvik bare_window)
(cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench --target "${targets[@]}" >/dev/null)
watcher="$root/build-bench/bench/window_mapped"
if [[ $platform == windows ]]; then
    export WINEPREFIX="$build/wine" WINEDEBUG=-all
    programs=("$build/zorvik.exe" "$build/bench/bare_window.exe")
    [[ -f ${programs[0]} && -f ${programs[1]} && -d $WINEPREFIX ]] ||
        { echo "no Windows build in $build: run scripts/windows.sh first" >&2; exit 1; }
    run_program() { exec wine "$1"; }
else
    export QT_QPA_PLATFORM=xcb
    programs=("$build/zorvik" "$build/bench/bare_window")
    run_program() { exec "$1"; }
fi

# A display of its own, with a window manager when there is one.
source "$root/scripts/display.sh"
workspace="$(mktemp -d)"
trap 'stop_display; rm -rf "$workspace"' EXIT
start_display 1280x1024
# The pointer rests in a corner, outside every window measured: a window
# under the pointer is woken several times a second under wine, which polls
# the pointer for it where Windows does not.
xdotool mousemove 1279 1023
if [[ $platform == windows ]]; then
    wineserver -p
    trap 'wineserver -k; stop_display; rm -rf "$workspace"' EXIT
fi
export LC_ALL=C.UTF-8
# CPU time of a process in nanoseconds, summed over its threads: the
# scheduler's own count, where utime and stime come in 10 ms ticks, too coarse
# for an idle program that wakes a few times a second.
cpu_ns() {
    local total=0 task ns
    for task in /proc/"$1"/task/*/schedstat; do
        read -r ns _ <"$task" 2>/dev/null && total=$((total + ns))
    done
    echo "$total"
}
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
microseconds() { local now="$1"; echo "${now/[.,]/}"; }  # $EPOCHREALTIME, whatever the decimal mark

# Starts a program and waits for its window to be mapped; sets `pid` and
# `startup_ms`. The watcher listens before the program starts, and writes
# the moment it saw the window to a pipe the script holds open.
start_and_time() {  # program, window title
    local program="$1" title="$2" pipe="$workspace/mapped" ready mapped start
    rm -f "$pipe"
    mkfifo "$pipe"
    "$watcher" "$title" 60 >"$pipe" &
    local watcher_pid=$!
    exec 3<"$pipe"
    read -r ready <&3
    start="$(microseconds "$EPOCHREALTIME")"
    run_program "$program" >/dev/null 2>&1 &
    pid=$!
    if ! read -r mapped <&3 || ! wait "$watcher_pid"; then
        exec 3<&-
        kill "$pid" 2>/dev/null || true
        echo "$program showed no window \"$title\" (ready: $ready)" >&2
        exit 1
    fi
    exec 3<&-
    startup_ms="$(awk -v us="$((mapped - start))" 'BEGIN { printf "%.1f", us / 1000 }')"
}
stop_program() { kill "$1"; wait "$1" 2>/dev/null || true; }

subjects=(zorvik bare_window)
if [[ -n ${ZORVIK_BEFORE:-} ]]; then
    [[ -f $ZORVIK_BEFORE ]] || { echo "no program at $ZORVIK_BEFORE" >&2; exit 1; }
    subjects+=(before)
fi
program_of() {  # subject -> "program title"
    case $1 in
    zorvik) echo "${programs[0]} Zorvik1.0" ;;
    bare_window) echo "${programs[1]} bare_window" ;;
    before) echo "$ZORVIK_BEFORE Zorvik1.0" ;;
    esac
}
# The subjects in turn, the first one moving on by one each turn.
turn_order() {  # turn number
    local count=${#subjects[@]} i
    for ((i = 0; i < count; i++)); do echo "${subjects[(($1 + i) % count)]}"; done
}

declare -A times memory cpu result
warm_up_turns=3  # not counted: the first starts find the files cold
for ((turn = 0; turn < warm_up_turns + start_runs; turn++)); do
    for subject in $(turn_order "$turn"); do
        read -r program title < <(program_of "$subject")
        start_and_time "$program" "$title"
        stop_program "$pid"
        ((turn < warm_up_turns)) || times[$subject]+=" $startup_ms"
    done
done
for ((turn = 0; turn < runs; turn++)); do
    for subject in $(turn_order "$turn"); do
        read -r program title < <(program_of "$subject")
        start_and_time "$program" "$title"
        sleep 1
        rss="$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")"
        before="$(cpu_ns "$pid")"
        sleep "$idle_seconds"
        after="$(cpu_ns "$pid")"
        stop_program "$pid"
        memory[$subject]+=" $(awk -v kb="$rss" 'BEGIN { printf "%.1f", kb / 1024 }')"
        cpu[$subject]+=" $(awk -v t="$((after - before))" -v s="$idle_seconds" 'BEGIN { printf "%.3f", 100 * t / 1e9 / s }')"
    done
done
for subject in "${subjects[@]}"; do
    # shellcheck disable=SC2086 # the lists are split into their numbers
    result[$subject.time]="$(median ${times[$subject]})"
    # shellcheck disable=SC2086
    result[$subject.memory]="$(median ${memory[$subject]})"
    # shellcheck disable=SC2086
    result[$subject.cpu]="$(median ${cpu[$subject]})"
done

echo "Xvfb $DISPLAY, window manager: $wm, $platform, Qt $(qtpaths6 --qt-version 2>/dev/null || echo 6), $(nproc) CPUs;" \
    "start-up the median of $start_runs runs in turns, memory and CPU of $runs"
for subject in "${subjects[@]}"; do
    echo "  start-up runs of $subject (ms):${times[$subject]}"
done
echo
row() {  # label, measure
    local line="| $1 |" subject
    for subject in "${subjects[@]}"; do line+=" ${result[$subject.$2]} |"; done
    echo "$line"
}
header="| Measure | Zorvik | bare Qt window |"
rule="|---|---:|---:|"
[[ -n ${ZORVIK_BEFORE:-} ]] && header+=" Zorvik before |" && rule+="---:|"
echo "$header"
echo "$rule"
row "start to window mapped (ms)" time
row "resident memory once shown (MiB)" memory
row "CPU over ${idle_seconds} s idle (% of one core)" cpu
awk -v z="${result[zorvik.time]}" -v b="${result[bare_window.time]}" 'BEGIN { printf "\nstart-up: %.2f times the bare window'"'"'s\n", z / b }'
