#!/bin/bash
# The whole journey of a user: install from the setup copy, click, open the sheet from the
# tray, terminate, start again from the desktop shortcut, uninstall.
. "$(dirname "$0")/sheet_rig.sh"  # rig.sh and the tray icon and sheet helpers
rig_start install_journey
. "$(dirname "$0")/install_common.sh"
place_setup_copy

check_eq "the installation succeeds" "$CAPTION|$INSTALLED_TEXT" "$(run_setup_and_answer)"
main=$(rig_probe wait class:Orbwright-Tapwell 15000)
check "the installed copy runs in the tray" test -n "$main"
sleep 1

# Real presses on the desktop's background, then one on the tray icon.
for i in 1 2 3 4 5; do mouse_click $((300 + i * 20)) 300 1; sleep 0.1; done
sheet_open_by_tray
check "a click on the tray icon opens the sheet" test -n "$SHEET"
rig_screenshot sheet_from_tray >/dev/null
session=$(rig_probe children "$SHEET" | awk '$2 == 1030 {print $9; exit}')
check_eq "the sheet counts the five presses and the one on the tray icon" 6 \
    "$session"
rig_probe press "$SHEET" 2 >/dev/null  # the sheet's "Hide Tapwell" button
check "the sheet closes" rig_probe gone "class:#32770/title:$CAPTION" 5000

# Terminate: the main window is closed as the tray menu's Terminate does it.
old_pid=$(tray_pids | head -1)
rig_probe post "$main" 0x10 0 0 >/dev/null
check "the tray program ends" wait_until_fails 10000 tray_pids
total=$(wait_for_output 0x6 5000 rig_reg_query "$PRODUCT_KEY" CounterCurrentTotal)
check_eq "its last save holds the six presses" 0x6 "$total"

# Again from the desktop shortcut: no switch, so the sheet opens at once.
rig_spawn start "$SHARED_LINK_WIN"
main=$(rig_probe wait class:Orbwright-Tapwell 20000)
check "the shortcut starts the program" test -n "$main"
pid=$(tray_pids | head -1)
check "it is a new process" test -n "$pid" -a "$pid" != "$old_pid"
command=$(tr '\0' ' ' <"/proc/$pid/cmdline" | sed 's/ *$//')
check_eq "it runs without a switch" "$PROGRAM_WIN" "$command"
check_eq "in the program's directory" "$PROGRAM_DIR" "$(readlink "/proc/$pid/cwd")"
SHEET=$(rig_probe wait "class:#32770/title:$CAPTION" 15000)
check "the sheet opens at the start" test -n "$SHEET"
rig_probe press "$SHEET" 2 >/dev/null
rig_probe gone "class:#32770/title:$CAPTION" 5000

# Uninstall through the command line that Add/Remove Programs has.
line=$(rig_reg_query "$UNINSTALL_KEY" UninstallString)
check_eq "Add/Remove Programs holds the uninstall command" "$UNINSTALLER_WIN -Uninst" "$line"
uninstall_answering 6 6 >/dev/null
check "the uninstaller ends" wait_until_fails 1000 uninstaller_pids
check "the running copy has ended" wait_until_fails 5000 tray_pids
check "TW.exe is removed" test ! -e "$PROGRAM_DIR/TW.exe"
check "Readme.txt is removed" test ! -e "$PROGRAM_DIR/Readme.txt"
check "Tapwell.dll is removed unless another process still has it loaded" \
    library_removed_unless_loaded
directory_removed_unless_library_held() {
    [ ! -e "$PROGRAM_DIR" ] && return 0
    [ "$(ls -A "$PROGRAM_DIR")" = "Tapwell.dll" ] && [ -n "$(hook_library_holders)" ]
}
check "the program directory is removed unless the held library keeps it" \
    directory_removed_unless_library_held
check "the shortcut is removed" test ! -e "$SHARED_LINK"
check_eq "the group is removed" "" "$(group_dir)"
check "the ProductKey is removed" key_absent "$PRODUCT_KEY"
check "the uninstaller copy stays" test -f "$UNINSTALLER"
