#!/usr/bin/env bash
# Measures Zorvik against a bare Qt window of the same size, each the median
# of five runs on a display of its own (Xvfb, with openbox when installed):
# the time from process start to the window mapped, the resident memory
# once it is shown, and the CPU it uses over 20 s idle (the three pictures
# animating). Prints a Markdown table. Takes about four minutes.
#
#   scripts/measure_startup.sh        builds the "bench" preset first
#   scripts/measure_startup.sh windows  the Windows programs under wine, as
#                                     scripts/windows.sh built them (run it
#                                     first); wine's server is started once
#                                     beforehand, as Windows' own services are
#   ZORVIK_MEASURE_RUNS=n, ZORVIK_IDLE_SECONDS=s   fewer runs or a shorter
#                                     idle spell, for a quick look
#   ZORVIK_BEFORE=path                another build of the program, measured
#                                     in the same run as a third column (an
#                                     older version, to compare a change)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
platform="${1:-linux}"
build="$root/build-bench"
[[ $platform == windows ]] && build="$root/build-windows"
runs="${ZORVIK_MEASURE_RUNS:-5}"
idle_seconds="${ZORVIK_IDLE_SECONDS:-20}"

missing=()
for tool in Xvfb:xvfb xwininfo:x11-utils xprop:x11-utils xdotool:xdotool; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if ((${#missing[@]})); then
    echo "missing tools; install them with: apt-get install ${missing[*]}" >&2
    exit 1
fi
command -v openbox >/dev/null ||
    echo "openbox is not installed (apt-get install openbox): measuring without a window manager" >&2

if [[ $platform == windows ]]; then
    export WINEPREFIX="$build/wine" WINEDEBUG=-all
    programs=("$build/zorvik.exe" "$build/bench/bare_window.exe")
    [[ -f ${programs[0]} && -f ${programs[1]} && -d $WINEPREFIX ]] ||
        { echo "no Windows build in $build: run scripts/windows.sh first" >&2; exit 1; }
    run_program() { exec wine "$1"; }
else
    (cd "$root" && cmake --preset bench >/dev/null && cmake --build --preset bench --target zorvik bare_window >/dev/null)
    export QT_QPA_PLATFORM=xcb
    programs=("$build/zorvik" "$build/bench/bare_window")
    run_program() { exec "$1"; }
fi

# A display of its own, with a window manager when there is one.
source "$root/scripts/display.sh"
trap stop_display EXIT
start_display 1280x1024
# The pointer rests in a corner, outside every window measured: a window
# under the pointer is woken several times a second under wine, which polls
# the pointer for it where Windows does not.
xdotool mousemove 1279 1023
if [[ $platform == windows ]]; then
    wineserver -p
    trap 'wineserver -k; stop_display' EXIT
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

# One run: start, wait for the window to be mapped, then look at the process.
measure() {  # program, window title -> "ms MiB percent"
    local program="$1" title="$2" start mapped pid rss before after
    start="$(date +%s%N)"
    run_program "$program" >/dev/null 2>&1 &
    pid=$!
    until xwininfo -name "$title" 2>/dev/null | grep -q 'IsViewable'; do
        kill -0 "$pid" 2>/dev/null || { echo "$program ended before showing its window" >&2; exit 1; }
        sleep 0.002
    done
    mapped="$(date +%s%N)"
    sleep 1
    rss="$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")"
    before="$(cpu_ns "$pid")"
    sleep "$idle_seconds"
    after="$(cpu_ns "$pid")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v ms="$(((mapped - start) / 1000000))" -v kb="$rss" -v t="$((after - before))" \
        -v s="$idle_seconds" 'BEGIN { printf "%d %.1f %.3f\n", ms, kb / 1024, 100 * t / 1e9 / s }'
}

subjects=(zorvik bare_window)
if [[ -n ${ZORVIK_BEFORE:-} ]]; then
    [[ -f $ZORVIK_BEFORE ]] || { echo "no program at $ZORVIK_BEFORE" >&2; exit 1; }
    subjects+=(before)
fi
declare -A result
# The programs take turns run by run, so a slow spell of the machine falls on
# each of them alike.
declare -A times memory cpu
for _ in $(seq "$runs"); do
    for subject in "${subjects[@]}"; do
        case $subject in
        zorvik) program="${programs[0]}" title="Zorvik1.0" ;;
        bare_window) program="${programs[1]}" title="bare_window" ;;
        before) program="$ZORVIK_BEFORE" title="Zorvik1.0" ;;
        esac
        read -r ms mib percent < <(measure "$program" "$title")
        times[$subject]+=" $ms" memory[$subject]+=" $mib" cpu[$subject]+=" $percent"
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
    "median of $runs runs"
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
