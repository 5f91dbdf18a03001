# Sourced by scripts/windows.sh and scripts/web.sh, which build Qt for another
# platform from Debian's own source of the host's Qt (so that the host's Qt
# tools fit it) and keep each build in a cache folder of its own. Needs
# scripts/packages.sh sourced first.

host_qt_version() { dpkg-query -W -f='${Version}' qt6-base-dev; }

# qt_cache_folder CACHE: prints the folder for a build whose options, patch
# and compiler are read from standard input: the host's Qt version and a
# digest of that input, so that a change of any of them builds anew.
qt_cache_folder() {
    local digest
    digest=$(sha256sum | cut -c1-12)
    echo "$1/qt-$(host_qt_version | tr '+~:' '___')-$digest"
}

# Debian's source of the host's Qt, from a deb-src entry for the same archive.
fetch_qt_source() {  # into, log
    local into=$1 version
    version=$(host_qt_version)
    if ! apt-get source --print-uris "qt6-base=$version" >/dev/null 2>&1; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            as_root tee /etc/apt/sources.list.d/zorvik-deb-src.sources >/dev/null
        as_root apt-get -o DPkg::Lock::Timeout=900 update -qq
    fi
    mkdir -p "$into"
    (cd "$into" && apt-get source -qq "qt6-base=$version" >"$2" 2>&1)
}

# build_qt_once PLATFORM CACHE PREFIX PATCH CMAKE_OPTION...: configures,
# builds and installs Qt into PREFIX unless a build there completed before;
# PATCH (a file, or empty) is applied to the source first. The logs stay in
# CACHE, the build time in PREFIX/.build-seconds.
build_qt_once() {
    local platform=$1 cache=$2 prefix=$3 patch_file=$4 started work source
    shift 4
    if [ -f "$prefix/.complete" ]; then
        echo "== Qt for $platform: reusing $prefix"
        return 0
    fi
    echo "== Qt for $platform: building into $prefix (the first time only; 20 to 30 minutes)"
    started=$SECONDS
    work="$cache/work"
    rm -rf "$work" "$prefix"
    fetch_qt_source "$work" "$cache/qt-source.log"
    source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    [ -z "$patch_file" ] || patch -d "$source" -p1 --quiet <"$patch_file"
    cmake -S "$source" -B "$work/build" -G Ninja --log-level=WARNING \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "$@" >"$cache/qt-configure.log" 2>&1 ||
        { tail -n 40 "$cache/qt-configure.log"; return 1; }
    cmake --build "$work/build" >"$cache/qt-build.log" 2>&1 ||
        { tail -n 40 "$cache/qt-build.log"; return 1; }
    cmake --install "$work/build" >/dev/null
    rm -rf "$work"
    echo "$((SECONDS - started))" >"$prefix/.build-seconds"
    touch "$prefix/.complete"
    echo "Qt for $platform built in $((SECONDS - started)) s"
}
