#!/bin/bash
# Builds Tapwell and starts it under Wine in a prefix of its own.
#
#   tools/run.sh          build, then install Tapwell or start the installed copy
#   tools/run.sh --stop   end Tapwell (it saves its counts) and what this script started
#
# The prefix is ~/.local/share/tapwell/wineprefix (32-bit), or $TAPWELL_WINEPREFIX.
# With $DISPLAY set Tapwell shows on that display; without one the script starts Xvfb
# with Wine's virtual desktop and saves a screenshot after the start.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build="${TAPWELL_BUILD_DIR:-$top/build}"
prefix="${TAPWELL_WINEPREFIX:-$HOME/.local/share/tapwell/wineprefix}"
state="$prefix/.tapwell-run"
screen=1024x768

export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="

say() { printf 'tapwell: %s\n' "$*"; }

# Ends the running Tapwell through its main window (so that it saves), then the prefix's
# Wine processes and the Xvfb this script started.
stop() {
    [ -f "$state" ] || { say "nothing started by tools/run.sh in $prefix"; return 0; }
    # shellcheck disable=SC1090
    . "$state"
    [ -n "${RUN_DISPLAY:-}" ] && export DISPLAY="$RUN_DISPLAY"
    if [ -f "$build/tests/probe/probe.exe" ]; then
        (cd / && wine "$build/tests/probe/probe.exe" post class:Orbwright-Tapwell 0x10 0 0 \
            >/dev/null 2>&1 </dev/null) && say "asked Tapwell to end (WM_CLOSE)"
        (cd / && wine "$build/tests/probe/probe.exe" gone class:Orbwright-Tapwell 10000 \
            >/dev/null 2>&1 </dev/null) || true
    fi
    (cd / && wineserver -k >/dev/null 2>&1) || true
    if [ -n "${RUN_XVFB_PID:-}" ] && kill "$RUN_XVFB_PID" 2>/dev/null; then
        say "stopped Xvfb on $RUN_DISPLAY (pid $RUN_XVFB_PID)"
    fi
    rm -f "$state"
    say "stopped"
}

if [ "${1:-}" = "--stop" ]; then
    stop
    exit 0
fi

TAPWELL_BUILD_DIR="$build" "$top/tools/build.sh"

# A prefix of its own, 32-bit: the hook only runs in 32-bit processes.
if [ ! -f "$prefix/system.reg" ]; then
    say "creating the Wine prefix $prefix"
    mkdir -p "$prefix"
    (cd / && DISPLAY= wineboot -i >/dev/null 2>&1) || true
    (cd / && wineserver -w)
    # Wine's own fonts: the real "MS Sans Serif" of the dialogs, and Marlett for the
    # caption buttons (Debian's Wine does not find them where they are installed).
    mkdir -p "$prefix/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
elif grep -q '^#arch=win64' "$prefix/system.reg"; then
    say "$prefix is a 64-bit prefix; Tapwell needs a 32-bit one (set TAPWELL_WINEPREFIX)"
    exit 1
fi
# (in a subshell: the state it reads must not leak its display into this start)
[ -f "$state" ] && (stop)

# Tapwell installs itself: when this prefix has no installed copy yet, or an older build
# of it, the run starts the setup copy (which installs, then starts the installed copy
# with -Auto and reports the installation); otherwise it starts the installed copy.
place_program() {
    local installed="$prefix/drive_c/Program Files/Tapwell/TW.exe"
    if [ -f "$installed" ] && cmp -s "$build/app/Tapwell.exe" "$installed"; then
        program='C:\Program Files\Tapwell\TW.exe'
        return
    fi
    mkdir -p "$prefix/drive_c/Setup"
    cp "$build/app/Tapwell.exe" "$prefix/drive_c/Setup/Tapwell.exe"
    program='C:\Setup\Tapwell.exe'
    say "Tapwell is not installed in this prefix (or is an older build): running its setup copy"
}
place_program

RUN_DISPLAY="${DISPLAY:-}"
RUN_XVFB_PID=""
if [ -z "$RUN_DISPLAY" ]; then
    # No display: a virtual one, with Wine's desktop (taskbar and tray) on it.
    # Xvfb picks a free display and writes its number; the pid comes on its own line.
    exec 7< <(Xvfb -displayfd 1 -screen 0 "${screen}x24" -nolisten tcp 2>/dev/null &
        echo "pid $!")
    for _ in 1 2; do
        if ! read -r -t 20 line <&7; then
            [ -n "$RUN_XVFB_PID" ] && kill "$RUN_XVFB_PID" 2>/dev/null
            say "Xvfb did not start"
            exit 1
        fi
        case "$line" in
        pid\ *) RUN_XVFB_PID=${line#pid } ;;
        *) RUN_DISPLAY=":$line" ;;
        esac
    done
fi
export DISPLAY="$RUN_DISPLAY"
printf 'RUN_DISPLAY=%q\nRUN_XVFB_PID=%q\n' "$RUN_DISPLAY" "$RUN_XVFB_PID" >"$state"

if [ -n "$RUN_XVFB_PID" ]; then
    (cd / && exec setsid wine explorer.exe "/desktop=Default,$screen" "$program") \
        >/dev/null 2>&1 </dev/null &
    say "started Xvfb on $RUN_DISPLAY (pid $RUN_XVFB_PID) with Wine's virtual desktop"
else
    (cd / && exec setsid wine "$program") >/dev/null 2>&1 </dev/null &
fi
say "started $program in $prefix on display $RUN_DISPLAY"

if [ -n "$RUN_XVFB_PID" ]; then
    sleep 6
    shot="$(dirname "$prefix")/screenshot.png"
    if import -window root -display "$RUN_DISPLAY" "$shot" 2>/dev/null; then
        say "screenshot saved to $shot"
    fi
    say "take another screenshot with: import -window root -display $RUN_DISPLAY shot.png"
fi
say "stop it with: tools/run.sh --stop"
