#!/usr/bin/env bash
# Zorvik as a web page, made on this Debian 12 machine:
#   bash scripts/web.sh
# installs what is missing (emscripten, Chromium, the Node packages of
# scripts/web/package-lock.json), builds Qt for the web once from Debian's own
# source of the host's Qt, builds the page into build-web/, runs the tests in
# headless Chromium, tries the page as a person would and prints its figures.
# Qt is kept in the cache folder below, keyed by its version, its build
# options and the patch it carries; a second run reuses it.
#
#   bash scripts/web.sh STAGE...   only those of the stages qt, program,
#                                  tests, check and figures, in order
#   bash scripts/web.sh serve      serves build-web/page on 127.0.0.1
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/stages.sh"

stages=(qt program tests check figures)
cache=${ZORVIK_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zorvik-web}
patch_file=$here/dist/web/qt-modal-loop-wait.patch

web_packages=(emscripten cmake ninja-build qt6-base-dev qt6-base-dev-tools dpkg-dev
    chromium python3 nodejs)

# What Qt needs for the program and its tests: Core, Gui, Widgets, OpenGL (the
# page's backing store draws with WebGL) and Test, GIF pictures, asyncify for
# the blocking calls; the rest is off. The host's rcc knows zstd, so Qt for
# the web must not, or it could not read what that rcc writes.
qt_options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DQT_QMAKE_DEVICE_OPTIONS=QT_EMSCRIPTEN_ASYNCIFY=1
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF
    -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
)

# The cache folder of Qt for the web, keyed by the options, the patch and the
# compiler.
qt_prefix() {
    (printf '%s\n' "${qt_options[@]}"; cat "$patch_file"; dpkg-query -W -f='${Version}' emscripten) |
        qt_cache_folder "$cache"
}

# Qt looks for emscripten in an emsdk's layout; Debian's emscripten is laid
# out otherwise, so a small folder of links stands in for an emsdk.
make_emsdk() {
    local emsdk=$cache/emsdk root
    root=$emsdk/upstream/emscripten
    mkdir -p "$root"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
    for tool in emcc em++ emar emranlib; do ln -sfn "/usr/bin/$tool" "$root/$tool"; done
    ln -sfn /usr/share/emscripten/cmake "$root/cmake"
    ln -sfn /usr/share/emscripten/emscripten-version.txt "$root/emscripten-version.txt"
    export EMSDK=$emsdk EMSCRIPTEN=/usr/share/emscripten
}

# The machine's node may not be Debian's; emscripten's tools need Debian's acorn.
export NODE_PATH=/usr/share/nodejs

set_up() {
    install_missing "${web_packages[@]}"
    # npm comes with some builds of Node; Debian's own node needs Debian's npm.
    command -v npm >/dev/null || install_missing npm
    mkdir -p "$cache"
    make_emsdk
    install_node_packages
    export ZORVIK_WEB_QT
    ZORVIK_WEB_QT=$(qt_prefix)
}

stage_qt() {
    build_qt_once "the web" "$cache" "$(qt_prefix)" "$patch_file" "${qt_options[@]}"
}

# The Node packages of the checks, exactly as the lock file pins them.
install_node_packages() {
    (cd scripts/web && npm ci --no-audit --no-fund --silent)
}

stage_program() {
    echo "== the page and the tests for the browser"
    cmake --preset web >build-web.log 2>&1 || { tail -n 40 build-web.log; return 1; }
    cmake --build --preset web >>build-web.log 2>&1 || { grep -B2 -A20 -m3 'error' build-web.log; return 1; }
    cmake --build --preset web --target bare_window >>build-web.log 2>&1 || { tail -n 40 build-web.log; return 1; }
    mv build-web.log build-web/build.log
    ls -l build-web/page
}

stage_tests() {
    echo "== the tests in headless Chromium"
    print_left_out web
    ctest --preset web
}

stage_check() {
    echo "== the page tried as a person would"
    node scripts/web/check.mjs build-web/page build-web/main_window.json build-web/screenshots
}

stage_figures() {
    echo "== figures"
    if [ -f "$ZORVIK_WEB_QT/.build-seconds" ]; then
        echo "Qt for the web was built here in $(cat "$ZORVIK_WEB_QT/.build-seconds") s"
    fi
    node scripts/web/figures.mjs build-web/page build-web/bare
}

if [ "${1:-}" = serve ]; then
    [ -f build-web/page/zorvik.wasm ] || { echo "no page yet: run bash scripts/web.sh first" >&2; exit 1; }
    exec node scripts/web/serve.mjs build-web/page "${2:-8020}"
fi

run_stages "$@"
