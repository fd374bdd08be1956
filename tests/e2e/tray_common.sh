# Shared steps of the tray program's scenarios (sourced after rig.sh): the program as
# TW.exe beside Tapwell.dll in a directory of the prefix, its start, its tray icon.
TRAY_CLASS="Orbwright-Tapwell"
TRAY_KEY='HKLM\Software\Orbwright Software\Tapwell'
TRAY_CAPTION="Tapwell by Orbwright Software"

# Copies the program and the library into C:\Tapwell; TRAY_DIR is its Unix path.
tray_install() {
    TRAY_DIR="$WINEPREFIX/drive_c/Tapwell"
    mkdir -p "$TRAY_DIR"
    cp "$TAPWELL_PROGRAM" "$TRAY_DIR/TW.exe"
    cp "$TAPWELL_HOOKLIB" "$TRAY_DIR/Tapwell.dll"
}

# Starts TW.exe with the given arguments and waits for its main window, whose handle
# goes to TRAY_WINDOW. (Not through this function's output: a command substitution
# around a spawn would wait for the spawned program to end.)
tray_start() {
    rig_spawn "$TRAY_DIR/TW.exe" "$@"
    TRAY_WINDOW=$(rig_probe wait "class:$TRAY_CLASS" 20000)
}

# Process ids of running TW.exe copies of this scenario's prefix (Wine shows them by
# their command line; other scenarios may run theirs at the same time).
tray_pids() {
    local pid
    for pid in $(pgrep -r R,S,D -f 'TW\.exe'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" &&
            echo "$pid"
    done
    return 0
}
tray_count() { tray_pids | wc -l; }

# The visible popup menu window (class #32768): "handle left top right bottom".
tray_menu() {
    local handle
    handle=$(rig_probe find 'class:#32768') || return 1
    rig_probe visible "$handle" || return 1
    echo "$handle $(rig_probe rect "$handle" | cut -d' ' -f1-4)"
}

# For the first and the last line of text inside a screen rectangle (a popup menu),
# the share in percent of dark text pixels whose left neighbour is dark too: the
# doubled stems of bold text give a clearly higher share than regular text.
tray_text_weight() {  # left top right bottom -> "first last"
    local l=$1 t=$2 r=$3 b=$4
    import -window root -display "$DISPLAY" -depth 8 -crop "$((r - l))x$((b - t))+${l}+${t}" \
        txt:- 2>/dev/null | awk -F'[,: ()]+' '
        NR > 1 { x = $1; y = $2; dark[x, y] = ($4 + $5 + $6 < 240); if (y > maxy) maxy = y; if (x > maxx) maxx = x }
        END {
            band = 0; inband = 0
            for (y = 0; y <= maxy; y++) {
                any = 0
                for (x = 0; x <= maxx; x++) if (dark[x, y]) { any = 1; break }
                if (any && !inband) { band++; inband = 1 }
                if (!any) inband = 0
                if (!any) continue
                for (x = 1; x <= maxx; x++) if (dark[x, y]) { total[band]++; if (dark[x - 1, y]) pairs[band]++ }
            }
            if (band < 2) exit 1
            printf "%d %d\n", 100 * pairs[1] / total[1], 100 * pairs[band] / total[band]
        }'
}

# Waits until no TW.exe process is left (ms); exit 1 when one still runs.
tray_wait_ended() {
    local end=$(($(date +%s%N) / 1000000 + $1))
    while [ "$(tray_count)" -gt 0 ]; do
        [ $(($(date +%s%N) / 1000000)) -ge "$end" ] && return 1
        sleep 0.1
    done
}

# A DWORD value of the program's key as a decimal number (empty when absent).
tray_reg_dword() {
    local data
    data=$(rig_reg_query "$TRAY_KEY" "$1") || return 1
    echo $((data))
}

# Runs TW.exe in the background from the Windows directory of $1 (Unix path) with the
# remaining arguments; its exit code lands in the file $RIG_DIR/NAME.rc (NAME = $2).
tray_run_bg() {
    local cwd="$1" name="$2"
    shift 2
    rm -f "$RIG_DIR/$name.rc"
    ( cd "$cwd" && wine "$TRAY_DIR/TW.exe" "$@" >>"$RIG_DIR/wine.log" 2>&1 </dev/null
      echo $? >"$RIG_DIR/$name.rc.tmp" && mv "$RIG_DIR/$name.rc.tmp" "$RIG_DIR/$name.rc" ) \
        >/dev/null 2>&1 &
}
# Waits up to ms for the run NAME to end and prints its exit code (exit 1 on timeout).
tray_run_rc() {  # name ms
    local end=$(($(date +%s%N) / 1000000 + $2))
    while [ ! -f "$RIG_DIR/$1.rc" ]; do
        [ $(($(date +%s%N) / 1000000)) -ge "$end" ] && return 1
        sleep 0.1
    done
    cat "$RIG_DIR/$1.rc"
}
tray_reg_delete() { (cd / && wine reg delete "$TRAY_KEY" /v "$1" /f >/dev/null 2>&1 </dev/null); }
