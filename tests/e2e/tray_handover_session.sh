#!/bin/bash
# A running tray program counts real presses into another window and saves them on its
# timer and when the logon session ends (WM_QUERYENDSESSION answered 1, WM_ENDSESSION),
# hands a second start's Open over to itself (the second run ends at once, one main
# window stays, the sheet opens), ends without a question on a WM_CLOSE from another
# process, and goes on from the stored counts after a restart.
. "$(dirname "$0")/rig.sh"
. "$(dirname "$0")/tray_common.sh"
rig_start tray_handover_session
tray_install
cp "$TAPWELL_CLICK_TARGET" "$RIG_DIR/"
rig_spawn "$RIG_DIR/click_target.exe"
target=$(rig_probe wait class:TapwellTargetPlain 20000) || { rig_log "no click target"; exit 1; }
read -r _ _ _ _ cl ct cr cb <<<"$(rig_probe rect "$target")"
cx=$(((cl + cr) / 2)); cy=$(((ct + cb) / 2))

tray_start -Auto || { rig_log "the tray program did not start"; exit 1; }
pid=$(tray_pids)
presses=0
press() {  # n real left presses into the click target, 150 ms apart
    local i
    for i in $(seq "$1"); do mouse_click "$((cx + i * 3))" "$cy" 1; sleep 0.15; done
    presses=$((presses + $1))
    sleep 0.5
}

press 3
# The timer saves on its 30th tick, without any message from outside.
check_eq "within the 30 s save period the registry catches up" "$presses" \
    "$(wait_for_output "$presses" 40000 tray_reg_dword CounterCurrentTotal)"
tray_reg_delete CounterCurrentTotal
check_eq "WM_QUERYENDSESSION is answered 1" 1 "$(rig_probe send "$TRAY_WINDOW" 0x11 0 0)"
check_eq "WM_QUERYENDSESSION saved the presses so far" "$presses" "$(tray_reg_dword CounterCurrentTotal)"

press 2
tray_reg_delete CounterCurrentTotal
check_eq "WM_ENDSESSION (logoff cancelled) is answered 0" 0 \
    "$(rig_probe send "$TRAY_WINDOW" 0x16 0 0)"
check_eq "WM_ENDSESSION saved again" "$presses" "$(tray_reg_dword CounterCurrentTotal)"
check "the program runs on after a cancelled logoff" rig_probe find "class:$TRAY_CLASS"

# A second start, without -Auto: it posts Open to the running copy and ends.
tray_run_bg / second
rc=$(tray_run_rc second 15000)
check_eq "a second start ends at once with exit code 0" 0 "$rc"
check_eq "one main window of the class stays" 1 "$(rig_probe count "$TRAY_CLASS")"
check_eq "the first copy is the one that runs" "$pid" "$(tray_pids)"
sheet=$(rig_probe wait "class:#32770/title:$TRAY_CAPTION" 10000)
check "the running copy opened its statistics sheet" test -n "$sheet"
rig_screenshot sheet_after_second_start >/dev/null
if [ -n "$sheet" ]; then
    rig_probe press "$sheet" 2 >/dev/null || rig_probe press "$sheet" 1 >/dev/null
    check "the sheet closes" rig_probe gone "class:#32770/title:$TRAY_CAPTION" 10000
fi

press 1
rig_probe post "$TRAY_WINDOW" 0x10 0 0 >/dev/null
check "WM_CLOSE from another process asks no question" rig_probe nobox 2000
check "WM_CLOSE ends the program" rig_probe gone "class:$TRAY_CLASS" 10000
check "its process ends" tray_wait_ended 10000
check_eq "the save on the way out holds every press" "$presses" \
    "$(tray_reg_dword CounterCurrentTotal)"
check_eq "the Session is stored shifted: current 0" 0 "$(tray_reg_dword CounterCurrentSession)"
check_eq "... and last the run's presses" "$presses" "$(tray_reg_dword CounterLastSession)"
check_eq "the Day holds the same presses" "$presses" "$(tray_reg_dword CounterCurrentDay)"
check_eq "\"Release\" is 102" 102 "$(tray_reg_dword Release)"
check_eq "\"Path\" is the program's directory" 'C:\Tapwell' "$(rig_reg_query "$TRAY_KEY" Path)"
run_presses=$presses

# A restart goes on counting from the stored values.
tray_start -Auto || { rig_log "the tray program did not start again"; exit 1; }
press 2
rig_probe post "$TRAY_WINDOW" 0x10 0 0 >/dev/null
tray_wait_ended 10000
check_eq "after a restart the counts go on from the stored values" "$presses" \
    "$(tray_reg_dword CounterCurrentTotal)"
check_eq "the previous run's Session shows as last, this run's as the new last" \
    "$((presses - run_presses))" "$(tray_reg_dword CounterLastSession)"
