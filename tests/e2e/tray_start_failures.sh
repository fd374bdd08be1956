#!/bin/bash
# Start-up without its library: a missing Tapwell.dll, and one planted only in the
# current directory (never loaded: only the copy beside the program counts), each give
# the message box with string 29, no main window, no tray icon and exit code 0. Then two
# starts at the same moment: exactly one becomes the tray program, the other hands over.
. "$(dirname "$0")/rig.sh"
. "$(dirname "$0")/tray_common.sh"
rig_start tray_start_failures
tray_install
rm "$TRAY_DIR/Tapwell.dll"

library_failure() {  # description, cwd
    local what="$1" cwd="$2" box
    tray_run_bg "$cwd" "$what" -Auto
    box=$(rig_probe box 15000)
    check_eq "$what: the message shows string 29 with caption string 1" \
        "$TRAY_CAPTION|The library \"Tapwell.dll\" cannot be loaded." "$(cut -d'|' -f1-2 <<<"$box")"
    check "$what: no main window exists" test -z "$(rig_probe find "class:$TRAY_CLASS")"
    check "$what: the box has only an OK button" \
        test -z "$(rig_probe item "$(cut -d'|' -f3 <<<"$box")" 7 2>/dev/null)"
    rig_screenshot "$what" >/dev/null
    check "$what: no tray icon shows" test -z "$(tray_icon_position)"
    rig_probe answer 1 2000 >/dev/null
    check_eq "$what: the run ends with exit code 0" 0 "$(tray_run_rc "$what" 10000)"
}
library_failure missing_library /
plant="$WINEPREFIX/drive_c/Plant"
mkdir -p "$plant"
cp "$TAPWELL_HOOKLIB" "$plant/Tapwell.dll"
library_failure planted_library "$plant"

# Two starts at the same moment, three times over.
cp "$TAPWELL_HOOKLIB" "$TRAY_DIR/Tapwell.dll"
for round in 1 2 3; do
    tray_run_bg / "first$round" -Auto
    tray_run_bg / "second$round" -Auto
    rig_probe wait "class:$TRAY_CLASS" 20000 >/dev/null
    # The later start ends once it has handed over; the tray program stays.
    ended=""
    for i in $(seq 150); do
        ended=$(cat "$RIG_DIR/first$round.rc" "$RIG_DIR/second$round.rc" 2>/dev/null | tr -d '\n')
        [ -n "$ended" ] && break
        sleep 0.1
    done
    sleep 1
    ended=$(cat "$RIG_DIR/first$round.rc" "$RIG_DIR/second$round.rc" 2>/dev/null | tr -d '\n')
    check_eq "round $round: exactly one of two simultaneous starts ended (exit code 0)" 0 "$ended"
    check_eq "round $round: one main window" 1 "$(rig_probe count "$TRAY_CLASS")"
    check_eq "round $round: one tray program runs" 1 "$(tray_count)"
    # The hand-over's Open reached the tray program: its sheet is open.
    sheet=$(rig_probe wait "class:#32770/title:$TRAY_CAPTION" 10000)
    check "round $round: the later start handed Open over" test -n "$sheet"
    [ -n "$sheet" ] && rig_probe press "$sheet" 2 >/dev/null
    rig_probe gone "class:#32770/title:$TRAY_CAPTION" 10000
    rig_probe post "class:$TRAY_CLASS" 0x10 0 0 >/dev/null
    tray_wait_ended 15000
    tray_run_rc "first$round" 10000 >/dev/null
    tray_run_rc "second$round" 10000 >/dev/null
    check_eq "round $round: both runs ended with exit code 0" "0 0" \
        "$(cat "$RIG_DIR/first$round.rc" "$RIG_DIR/second$round.rc" 2>/dev/null | tr '\n' ' ' | sed 's/ $//')"
done
