#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine; CTest uses it as the
# emulator for every test program (the windows preset).
#
# wine passes no variable whose name starts with QT_ to the Windows program,
# but passes WINEQT_X on as QT_X: the tests' QT_ variables are forwarded so.
# QtTest writes its log with OutputDebugString when its output is not a
# console; QT_FORCE_STDERR_LOGGING brings it back to the standard error.
# The offscreen platform on Windows finds fonts only in one folder: the
# Chinese font of the host.
set -euo pipefail

export QT_FORCE_STDERR_LOGGING=1
export QT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\wqy'
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_')

export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
exec wine "$@"
