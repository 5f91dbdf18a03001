#!/usr/bin/env bash
# Zorvik for Windows, made on this Debian 12 machine:
#   bash scripts/windows.sh
# installs what is missing (mingw-w64, wine, NSIS, Xvfb and openbox), builds
# Qt for Windows once from Debian's own source of the host's Qt, cross-builds
# zorvik.exe and its tests, runs the tests under wine, builds the installer
# and tries it as a person would. Qt is kept in the cache folder below, keyed
# by its version and its build options; a second run reuses it.
#
#   bash scripts/windows.sh STAGE...   only those of the stages qt, program,
#                                      tests, installer and smoke, in order
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/stages.sh"

stages=(qt program tests installer smoke)
cache=${ZORVIK_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvik-windows}
toolchain=$here/dist/windows/mingw-w64.cmake

windows_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine64 wine nsis
    cmake ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev xvfb xauth openbox x11-utils
    xdotool imagemagick fonts-wqy-microhei fonts-wine locales)

# What Qt needs for the program and its tests: Core, Gui, Widgets and Test,
# the windows and offscreen platforms and GIF pictures; the rest is off.
qt_options=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_icu=OFF -DFEATURE_system_zlib=OFF
)

# The cache folder of Qt for Windows, keyed by the options and the toolchain.
qt_prefix() {
    (printf '%s\n' "${qt_options[@]}"; cat "$toolchain") | qt_cache_folder "$cache"
}

set_up() {
    install_missing "${windows_packages[@]}"
    mkdir -p "$cache"
    export ZORVIK_WINDOWS_QT
    ZORVIK_WINDOWS_QT=$(qt_prefix)
}

stage_qt() {
    build_qt_once Windows "$cache" "$(qt_prefix)" "" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${qt_options[@]}"
}

stage_program() {
    echo "== zorvik.exe and its tests"
    cmake --preset windows >/dev/null
    cmake --build --preset windows
    cmake --build --preset windows --target bare_window >/dev/null
    ls -l build-windows/zorvik.exe
}

# A wine prefix made anew, with neither Mono nor Gecko, which a Qt program
# never asks for.
new_wine_prefix() {
    rm -rf "$1"
    WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot -i >/dev/null 2>&1
    WINEPREFIX=$1 wineserver -w
}

stage_tests() {
    echo "== the tests under wine"
    print_left_out windows
    new_wine_prefix "$here/build-windows/wine"
    ctest --preset windows
}

stage_installer() {
    echo "== the installer and the portable copy"
    # The time stamp strip writes into each copy of the program is the last
    # commit's, so the installer and the zip hold the same zorvik.exe and a
    # second build of the same commit gives the same bytes.
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date +%s)
    export SOURCE_DATE_EPOCH
    (cd build-windows && cpack -G "NSIS;ZIP" >cpack.log 2>&1) || { tail -n 40 build-windows/cpack.log; return 1; }
    ls -l build-windows/Zorvik-*-win64.exe build-windows/Zorvik-*-win64-portable.zip
}

# The main window's outer size, "WIDTH HEIGHT", as the build read it from the
# program (scripts/main_window_places.cmake).
main_window_size() {
    sed -n 's/^ *"window": {"width": \([0-9]*\), "height": \([0-9]*\)}.*/\1 \2/p' "$here/build-windows/main_window.json"
}

wait_for_window() {  # title, pid -> client window id, once the window is shown
    local title=$1 pid=$2
    for _ in $(seq 1200); do
        if xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; then
            xwininfo -name "$title" | awk '/Window id:/ { print $4 }'
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

# The state of an installed Zorvik: its files with their digests, its
# shortcuts and its entries in Windows' list of programs. Two equal states
# mean nothing was changed.
installed_state() {  # folder of the program
    (cd "$1" && find . -type f -exec sha256sum {} + | sort)
    find "${users[@]}" -name 'Zorvik.lnk' | sort
    program_entries
}

program_entries() {  # Zorvik's entries in Windows' list of programs
    wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' | tr -d '\r' | grep -i '\\zorvik$' || true
}

# A shown window's frame is centred on the 1280x1024 screen: its centre is
# (640, 512), or half a pixel off where the frame's size is odd.
check_centred() {  # window title
    local place
    place=$(xwininfo -id "$(frame_of "$(xwininfo -name "$1" | awk '/Window id:/ { print $4 }')")" |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 }
        END { cx = x + w / 2; cy = y + h / 2
              printf "%dx%d frame at %d,%d, centre %g,%g", w, h, x, y, cx, cy
              if (cx < 639.5 || cx > 640.5 || cy < 511.5 || cy > 512.5) print " NOT CENTRED"; else print "" }')
    echo "$1: $place"
    [[ $place != *"NOT CENTRED" ]] || { echo "$1 is not centred on the 1280x1024 screen" >&2; return 1; }
}

# Starts zorvik.exe and waits until its window is shown: its pid is left in
# $started_pid and its client window id in $started_client.
start_zorvik() {  # path of zorvik.exe
    wine "$1" &
    started_pid=$!
    started_client=$(wait_for_window Zorvik1.0 "$started_pid") || { echo "no window titled Zorvik1.0" >&2; return 1; }
}

# Esc in the main window ends the program with exit code 0. The key waits
# half a second after the window is activated, as a person's would: pressed
# the instant the window appears it can reach wine before wine has given the
# window the keyboard, and be lost. A program still running 20 s later fails
# the test rather than leaving it waiting.
end_with_escape() {  # client window id, pid
    local status=0
    xdotool windowactivate --sync "$1"
    sleep 0.5
    xdotool key Escape
    for _ in $(seq 200); do
        kill -0 "$2" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$2" 2>/dev/null; then
        echo "Esc did not end the program" >&2
        kill "$2"
        return 1
    fi
    wait "$2" || status=$?
    echo "Esc: the program ended with exit code $status"
    [ "$status" -eq 0 ]
}

# Install, reinstall, start, try to reinstall and to uninstall while it runs,
# look, press Esc, uninstall: in a fresh wine prefix on a display of its own,
# as a child's Windows PC would meet the installer. Then the portable copy,
# unpacked into another fresh prefix and started. wine gets a home of its
# own, so that it links no folder of the real home into the prefix, and it
# adds no entries to the host's menus.
stage_smoke() {
    echo "== the installer and the portable copy tried as a person would"
    local installer portable shot
    installer=$(ls "$here"/build-windows/Zorvik-*-win64.exe)
    portable=$(ls "$here"/build-windows/Zorvik-*-win64-portable.zip)
    shot=${installer%.exe}-screenshot.png
    (
        export HOME=$here/build-windows/smoke-home WINEPREFIX=$here/build-windows/smoke-wine
        export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
        rm -rf "$HOME"
        mkdir -p "$HOME"
        source scripts/display.sh
        trap stop_display EXIT
        start_display 1280x1024
        new_wine_prefix "$WINEPREFIX"
        # wine draws the windows' frames itself, as Windows does, instead of
        # leaving them to openbox: Qt then knows the frame it is framed by.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null

        wine "$installer" /S
        wineserver -w
        # The user's folders are in the prefix, but for the desktop and the
        # documents, which wine links to the home.
        users=("$WINEPREFIX/drive_c/users" "$HOME")
        local program folder uninstall_key client frame size status before unpacked width height
        read -r width height < <(main_window_size)
        program=$(find "${users[@]}" -path '*/AppData/Local/Programs/Zorvik/zorvik.exe')
        [ -n "$program" ] || { echo "the installer put no zorvik.exe under %LOCALAPPDATA%\\Programs" >&2; exit 1; }
        folder=$(dirname "$program")
        echo "installed: ${program#"$WINEPREFIX"/}"
        find "${users[@]}" -name 'Zorvik.lnk' | sed "s|^$here/build-windows/|shortcut: |"
        uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik'
        wine reg query "$uninstall_key" /v UninstallString | tr -d '\r' | grep UninstallString ||
            { echo "no uninstaller in Windows' list of programs" >&2; exit 1; }

        # Over an installed copy of another build (here: the program's file
        # changed), the installer replaces the program and keeps one entry.
        unpacked=$here/build-windows/smoke-portable
        rm -rf "$unpacked" && mkdir -p "$unpacked"
        (cd "$unpacked" && cmake -E tar xf "$portable")
        printf 'an older build' >>"$program"
        wine "$installer" /S
        wineserver -w
        cmp -s "$program" "$unpacked/zorvik.exe" || { echo "installing again did not replace zorvik.exe" >&2; exit 1; }
        [ "$(program_entries | wc -l)" -eq 1 ] ||
            { echo "installing again left other than one entry in the list of programs" >&2; exit 1; }
        echo "installed again over another build: zorvik.exe replaced, one entry in the list of programs"

        start_zorvik "$program"
        local pid=$started_pid
        client=$started_client
        sleep 2  # the window settles in its frame and draws its pictures
        frame=$(frame_of "$client")
        size=$(xwininfo -id "$frame" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
        /usr/bin/import -window "$frame" "$shot"
        echo "window Zorvik1.0: outer size $size (frame, title bar and menu bar), screenshot $shot"
        [ "$size" = "${width}x$height" ] || { echo "the window's outer size is $size, not ${width}x$height" >&2; exit 1; }
        # Every window is centred on the screen, frame included: the main
        # window as it starts, and the range window opened from the menu.
        check_centred Zorvik1.0
        local fx fy
        eval "$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ { print "fx=" $4 } /Absolute upper-left Y/ { print "fy=" $4 }')"
        xdotool mousemove $((fx + 30)) $((fy + 35)) click 1
        sleep 0.5
        xdotool key Down Return
        wait_for_window 数值设置 "$pid" >/dev/null || { echo "the range window did not open from the menu" >&2; exit 1; }
        sleep 1
        check_centred 数值设置
        xdotool key Escape
        sleep 0.5

        # While Zorvik runs, a silent install and a silent uninstall change
        # nothing and say so by their exit code. The uninstaller runs in its
        # folder (_?=) so its own exit code is the one seen.
        before=$(installed_state "$folder")
        status=0
        wine "$installer" /S || status=$?
        [ "$status" -eq 2 ] || { echo "installing while Zorvik runs: exit code $status, not 2" >&2; exit 1; }
        [ "$(installed_state "$folder")" = "$before" ] || { echo "installing while Zorvik runs changed it" >&2; exit 1; }
        echo "installing while Zorvik runs: refused with exit code 2, nothing changed"
        status=0
        wine "$folder/Uninstall.exe" /S "_?=$(winepath -w "$folder" | tr -d '\r')" || status=$?
        [ "$status" -eq 2 ] || { echo "uninstalling while Zorvik runs: exit code $status, not 2" >&2; exit 1; }
        [ "$(installed_state "$folder")" = "$before" ] || { echo "uninstalling while Zorvik runs changed it" >&2; exit 1; }
        echo "uninstalling while Zorvik runs: refused with exit code 2, nothing changed"
        end_with_escape "$client" "$pid"

        wine "$folder/Uninstall.exe" /S
        # The uninstaller goes on from a copy of itself; wait until it is done.
        wineserver -w
        if find "${users[@]}" -iname '*zorvik*' | grep . || wine reg query "$uninstall_key" >/dev/null 2>&1; then
            echo "the uninstaller left Zorvik behind" >&2
            exit 1
        fi
        echo "uninstalled: no file, shortcut or registry entry of Zorvik left"

        # The portable copy, as a teacher takes it from a USB stick: unpacked
        # into a fresh prefix and started from there.
        export WINEPREFIX=$here/build-windows/smoke-portable-wine
        new_wine_prefix "$WINEPREFIX"
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null
        mkdir -p "$WINEPREFIX/drive_c/Zorvik"
        (cd "$WINEPREFIX/drive_c/Zorvik" && cmake -E tar xf "$portable")
        echo "portable copy: $(basename "$portable"): $(ls "$WINEPREFIX/drive_c/Zorvik" | tr '\n' ' ')"
        start_zorvik "$WINEPREFIX/drive_c/Zorvik/zorvik.exe"
        end_with_escape "$started_client" "$started_pid"

        # At a display scale of 150 % the window keeps its size in the
        # person's units: one and a half times as many device pixels, give
        # or take the rounding of wine's frame (up to two more).
        wineserver -w
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
        wineserver -k
        start_zorvik "$WINEPREFIX/drive_c/Zorvik/zorvik.exe"
        sleep 2
        frame=$(frame_of "$started_client")
        size=$(xwininfo -id "$frame" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
        /usr/bin/import -window "$frame" "${shot%.png}-150.png"
        echo "at 150 %: outer size $size, screenshot ${shot%.png}-150.png"
        local scaled_width=$((width * 3 / 2)) scaled_height=$((height * 3 / 2))
        ((${size%x*} >= scaled_width && ${size%x*} <= scaled_width + 2 &&
            ${size#*x} >= scaled_height && ${size#*x} <= scaled_height + 2)) ||
            { echo "at 150 % the window's outer size is $size, not about ${scaled_width}x$scaled_height" >&2; exit 1; }
        check_centred Zorvik1.0
        end_with_escape "$started_client" "$started_pid"
    )
}

run_stages "$@"
