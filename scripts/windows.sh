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

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
source scripts/packages.sh

# wine and the cache live under the home, which a bare CI environment may not name.
: "${HOME:=$(getent passwd "$(id -u)" | cut -d: -f6)}"
export HOME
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

host_qt_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }

# The cache folder of Qt for Windows: the host's Qt version and a digest of
# the options and the toolchain file, so that a change of either builds anew.
qt_prefix() {
    local digest
    digest=$( (printf '%s\n' "${qt_options[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
    echo "$cache/qt-$(host_qt_version | tr '+~:' '___')-$digest"
}

# Debian's source of the host's Qt, from a deb-src entry for the same archive.
fetch_qt_source() {
    local into=$1 version
    version=$(host_qt_version)
    if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            as_root tee /etc/apt/sources.list.d/zorvik-deb-src.sources >/dev/null
        as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
    fi
    mkdir -p "$into"
    (cd "$into" && apt-get source -qq "qt6-base=$version" >"$cache/qt-source.log" 2>&1)
}

build_qt() {
    local prefix started work source
    prefix=$(qt_prefix)
    if [ -f "$prefix/.complete" ]; then
        echo "== Qt for Windows: reusing $prefix"
        return 0
    fi
    echo "== Qt for Windows: building into $prefix (the first time, about 16 minutes)"
    started=$SECONDS
    work="$cache/work"
    rm -rf "$work" "$prefix"
    fetch_qt_source "$work"
    source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    cmake -S "$source" -B "$work/build" -G Ninja --log-level=WARNING \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${qt_options[@]}" >"$cache/qt-configure.log" 2>&1 ||
        { tail -n 40 "$cache/qt-configure.log"; return 1; }
    cmake --build "$work/build" >"$cache/qt-build.log" 2>&1 ||
        { tail -n 40 "$cache/qt-build.log"; return 1; }
    cmake --install "$work/build" >/dev/null
    rm -rf "$work"
    touch "$prefix/.complete"
    echo "Qt for Windows built in $((SECONDS - started)) s"
}

build_program() {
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

run_tests() {
    echo "== the tests under wine"
    echo "left out, as they mean something on Linux only:"
    echo "  the package check (scripts/check_package.sh): it checks the Debian package"
    echo "  the accessibility and screen reader checks: they listen on Linux's AT-SPI bus"
    echo "  the fuzz target (scripts/fuzz.sh): libFuzzer; its number reader is tested by test_text here"
    new_wine_prefix "$here/build-windows/wine"
    ctest --preset windows
}

build_installer() {
    echo "== the installer"
    (cd build-windows && cpack -G NSIS >cpack.log 2>&1) || { tail -n 40 build-windows/cpack.log; return 1; }
    ls -l build-windows/Zorvik-*-win64.exe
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

# Install, start, look, press Esc, uninstall: in a fresh wine prefix on a
# display of its own, as a child's Windows PC would meet the installer. wine
# gets a home of its own, so that it links no folder of the real home into
# the prefix, and it adds no entries to the host's menus.
smoke_test() {
    echo "== the installer tried as a person would"
    local installer shot
    installer=$(ls "$here"/build-windows/Zorvik-*-win64.exe)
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
        local users=("$WINEPREFIX/drive_c/users" "$HOME") program uninstall_key client frame size pid status
        program=$(find "${users[@]}" -path '*/AppData/Local/Programs/Zorvik/zorvik.exe')
        [ -n "$program" ] || { echo "the installer put no zorvik.exe under %LOCALAPPDATA%\\Programs" >&2; exit 1; }
        echo "installed: ${program#"$WINEPREFIX"/}"
        find "${users[@]}" -name 'Zorvik.lnk' | sed "s|^$here/build-windows/|shortcut: |"
        uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorvik'
        wine reg query "$uninstall_key" /v UninstallString | tr -d '\r' | grep UninstallString ||
            { echo "no uninstaller in Windows' list of programs" >&2; exit 1; }

        wine "$program" &
        pid=$!
        client=$(wait_for_window Zorvik1.0 "$pid") || { echo "no window titled Zorvik1.0" >&2; exit 1; }
        sleep 2  # the window settles in its frame and draws its pictures
        frame=$(frame_of "$client")
        size=$(xwininfo -id "$frame" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
        /usr/bin/import -window "$frame" "$shot"
        echo "window Zorvik1.0: outer size $size (frame, title bar and menu bar), screenshot $shot"
        [ "$size" = 451x451 ] || { echo "the window's outer size is $size, not 451x451" >&2; exit 1; }
        xdotool windowactivate --sync "$client" key Escape
        status=0
        wait "$pid" || status=$?
        echo "Esc: the program ended with exit code $status"
        [ "$status" -eq 0 ]

        wine "$(dirname "$program")/Uninstall.exe" /S
        # The uninstaller goes on from a copy of itself; wait until it is done.
        wineserver -w
        if find "${users[@]}" -iname '*zorvik*' | grep . || wine reg query "$uninstall_key" >/dev/null 2>&1; then
            echo "the uninstaller left Zorvik behind" >&2
            exit 1
        fi
        echo "uninstalled: no file, shortcut or registry entry of Zorvik left"
    )
}

stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(qt program tests installer smoke)
install_missing "${windows_packages[@]}"
mkdir -p "$cache"
export ZORVIK_WINDOWS_QT
ZORVIK_WINDOWS_QT=$(qt_prefix)
for stage in "${stages[@]}"; do
    stage_started=$SECONDS
    case $stage in
    qt) build_qt ;;
    program) build_program ;;
    tests) run_tests ;;
    installer) build_installer ;;
    smoke) smoke_test ;;
    *) echo "unknown stage: $stage" >&2; exit 2 ;;
    esac
    echo "($stage: $((SECONDS - stage_started)) s)"
done
