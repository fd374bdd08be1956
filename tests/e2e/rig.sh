# The end-to-end rig, sourced by every scenario: an Xvfb display, a fresh 32-bit prefix
# copied from the template (virtual desktop with taskbar and tray, Wine's fonts), the
# probe, and a teardown that runs however the scenario ends.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../wine-prefix.sh"

: "${TAPWELL_BUILD:?run the scenarios through ctest}"
RIG_TEMPLATE="$TAPWELL_BUILD/wine/e2e-template"
RIG_SCREEN_W=1024
RIG_SCREEN_H=768
RIG_FAILURES=0
RIG_CHECKS=0

rig_log() { printf '%s\n' "$*" >&2; }

# Starts the rig for scenario $1: RIG_DIR holds the prefix, the logs and the artifacts.
rig_start() {
    RIG_NAME="$1"
    RIG_DIR="$TAPWELL_BUILD/e2e/$RIG_NAME"
    RIG_ARTIFACTS="$TAPWELL_BUILD/e2e-artifacts/$RIG_NAME"
    rm -rf "$RIG_DIR" "$RIG_ARTIFACTS"
    mkdir -p "$RIG_DIR" "$RIG_ARTIFACTS"
    trap rig_stop EXIT
    trap 'exit 130' INT TERM
    cp -a "$RIG_TEMPLATE" "$RIG_DIR/prefix"
    wine_env "$RIG_DIR/prefix"

    # A display of our own; Xvfb picks a free number and tells it through the pipe.
    exec 7< <(exec Xvfb -displayfd 1 -screen 0 "${RIG_SCREEN_W}x${RIG_SCREEN_H}x24" \
        -nolisten tcp -noreset 2>"$RIG_DIR/xvfb.log")
    RIG_XVFB_PID=$!  # this scenario's own server, whatever else runs on the machine
    local number
    read -r -t 20 number <&7 || { rig_log "Xvfb did not start"; exit 1; }
    export DISPLAY=":$number"
    rig_log "rig: display $DISPLAY, prefix $WINEPREFIX"

    (cd / && wineserver -p >/dev/null 2>&1 </dev/null)
    # The desktop with its taskbar; every later program shares it.
    (cd / && setsid wine explorer.exe "/desktop=Default,${RIG_SCREEN_W}x${RIG_SCREEN_H}" >"$RIG_DIR/explorer.log" 2>&1 </dev/null &)
    rig_probe wait class:Shell_TrayWnd 30000 >/dev/null || { rig_log "no taskbar"; exit 1; }
}

rig_stop() {
    local rc=$?
    if [ -n "${WINEPREFIX:-}" ]; then
        [ -n "${DISPLAY:-}" ] && rig_screenshot final >/dev/null 2>&1
        (cd / && wineserver -k) >/dev/null 2>&1
        (cd / && timeout 20 wineserver -w) >/dev/null 2>&1
    fi
    [ -n "${RIG_XVFB_PID:-}" ] && kill "$RIG_XVFB_PID" 2>/dev/null
    if [ "$RIG_FAILURES" -gt 0 ] && [ "$rc" -eq 0 ]; then
        rc=1
    fi
    rig_log "rig: $RIG_CHECKS checks, $RIG_FAILURES failed; artifacts in $RIG_ARTIFACTS"
    # The prefix is large; keep it only when the scenario failed.
    [ "$rc" -eq 0 ] && rm -rf "$RIG_DIR/prefix"
    exit "$rc"
}

# Runs a Windows program of ours and waits for it (from a neutral directory).
rig_wine() { (cd / && wine "$@" 2>>"$RIG_DIR/wine.log" </dev/null); }
# Starts a Windows program in the background.
rig_spawn() { (cd / && setsid wine "$@" >>"$RIG_DIR/wine.log" 2>&1 </dev/null &); }
# The probe's answer without Wine's CR; its exit status is the probe's own.
rig_probe() {
    (set -o pipefail; cd / && wine "$TAPWELL_PROBE" "$@" 2>>"$RIG_DIR/wine.log" </dev/null | tr -d '\r')
}

# Registry reads through Wine's own reg tool: the files are written late.
rig_reg_query() {  # key value -> data (empty when absent; exit 1)
    local out
    out=$(cd / && wine reg query "$1" /v "$2" 2>/dev/null </dev/null | tr -d '\r') || return 1
    printf '%s\n' "$out" | awk -v v="$2" 'BEGIN{IGNORECASE=0} $1==v {sub(/^[ \t]*[^ \t]+[ \t]+[^ \t]+[ \t]*/, ""); print; found=1} END{exit !found}'
}
rig_reg_add() { (cd / && wine reg add "$@" /f >/dev/null 2>&1 </dev/null); }

rig_screenshot() {  # name -> path of a PNG of the whole screen
    local file="$RIG_ARTIFACTS/$1.png"
    import -window root -display "$DISPLAY" "$file" 2>/dev/null && printf '%s\n' "$file"
}

# Checks: each prints a line and counts; the scenario's exit status follows them.
check() {  # description, then a command that must succeed
    local what="$1"
    shift
    RIG_CHECKS=$((RIG_CHECKS + 1))
    if "$@"; then
        rig_log "ok   $what"
    else
        RIG_FAILURES=$((RIG_FAILURES + 1))
        rig_log "FAIL $what"
    fi
}
check_eq() {  # description expected actual
    RIG_CHECKS=$((RIG_CHECKS + 1))
    if [ "$2" = "$3" ]; then
        rig_log "ok   $1 ($3)"
    else
        RIG_FAILURES=$((RIG_FAILURES + 1))
        rig_log "FAIL $1: expected '$2', got '$3'"
    fi
}

# Polls a command until its output equals the expected text (or the time runs out) and
# prints the last output.
wait_for_output() {  # expected ms command...
    local expected="$1" ms="$2" out=""
    shift 2
    local end=$(($(date +%s%N) / 1000000 + ms))
    while :; do
        out=$("$@")
        [ "$out" = "$expected" ] && break
        [ $(($(date +%s%N) / 1000000)) -ge "$end" ] && break
        sleep 0.1
    done
    printf '%s\n' "$out"
}

# The centre of the tray icon in screen coordinates ("x y"), found in a screenshot of
# the taskbar strip by the icon's red button; exit 1 when it is not there. The red area
# covers icon pixels x 3..6, y 5..7 of the 16x16 image.
tray_icon_position() {
    local strip_y=$((RIG_SCREEN_H - 48)) strip_x=$((RIG_SCREEN_W / 2))
    local box
    box=$(import -window root -display "$DISPLAY" -depth 8 \
            -crop "$((RIG_SCREEN_W - strip_x))x48+${strip_x}+${strip_y}" txt:- 2>/dev/null |
        awk -F'[,: ]+' '/#FF0000/ {
            x = $1; y = $2
            if (n == 0 || x < x0) x0 = x; if (n == 0 || x > x1) x1 = x
            if (n == 0 || y < y0) y0 = y; if (n == 0 || y > y1) y1 = y; n++ }
            END { if (n) print x0, y0, x1, y1, n }')
    [ -n "$box" ] || return 1
    local x0 y0 x1 y1 n
    read -r x0 y0 x1 y1 n <<<"$box"
    # One icon's red area is 4x3 pixels less its outline corner: 11 pixels.
    [ $((x1 - x0)) -eq 3 ] && [ $((y1 - y0)) -eq 2 ] || return 1
    echo "$((strip_x + x0 - 3 + 8)) $((strip_y + y0 - 5 + 8))"
}

# Real input through the X server.
# (no --sync: it stalls for seconds when the pointer is already there)
mouse_move() { xdotool mousemove "$1" "$2" sleep 0.05; }
mouse_click() { xdotool mousemove "$1" "$2" sleep 0.05 click "$3"; }  # x y button
