#!/bin/bash
# The setup copy installs every piece and starts the installed copy silently; a repeated
# installation over the running copy ends it, replaces the files and keeps the user's
# autostart choice.
. "$(dirname "$0")/rig.sh"
rig_start install_first_run
. "$(dirname "$0")/install_common.sh"
place_setup_copy

rig_spawn "$SETUP_WIN"
box=$(rig_probe box 30000) || { rig_log "no message box"; exit 1; }
box_handle=${box##*|}
check_eq "the success message" "$CAPTION|$INSTALLED_TEXT" "${box%|*}"
main=$(rig_probe wait class:Orbwright-Tapwell 15000)
check "the installed copy's main window exists" test -n "$main"
check "the installed copy runs with -Auto" installed_pids >/dev/null
sleep 2  # a sheet would open right after the start
check_eq "no sheet opens for the silent start" "" "$(other_dialogs "$box_handle")"
rig_screenshot installed_with_box >/dev/null
rig_probe answer 1 5000 >/dev/null
check "the setup run ends once the box is answered" wait_until_fails 20000 setup_pids

check "TW.exe is the program file" cmp -s "$TAPWELL_PROGRAM" "$PROGRAM_DIR/TW.exe"
check "Tapwell.dll is the built hook library" cmp -s "$TAPWELL_HOOKLIB" "$PROGRAM_DIR/Tapwell.dll"
check "Readme.txt is the readme text" cmp -s "$README_SOURCE" "$PROGRAM_DIR/Readme.txt"
check "TWUninst.exe in the Windows directory is the program file" \
    cmp -s "$TAPWELL_PROGRAM" "$UNINSTALLER"

link=$(rig_probe link "$SHARED_LINK_WIN")
link_field() { sed -n "$1p" <<<"$link"; }
check_eq "the shared desktop's link targets the installed program" "$PROGRAM_WIN" "$(link_field 1)"
check_eq "the link starts in the program's directory" 'C:\Program Files\Tapwell' "$(link_field 2)"
check_eq "the link has no arguments" "" "$(link_field 3)"
check_eq "the link's description" "Tapwell" "$(link_field 4)"
user_links=$(ls "$WINEPREFIX"/drive_c/users/*/Desktop/Tapwell.lnk 2>/dev/null | grep -v /Public/)
check_eq "the user's own desktop has no link" "" "$user_links"

group=$(group_dir)
check "the shell keeps the program group Tapwell" test -n "$group"
check "the group holds the program item" test -f "$group/Tapwell.lnk"
check "the group holds the readme item" test -f "$group/Readme.lnk"

check_eq "OptionAutostart is created as 1" 0x1 "$(rig_reg_query "$PRODUCT_KEY" OptionAutostart)"
check_eq "the Run value starts the installed copy silently" "\"$PROGRAM_WIN\" -Auto" \
    "$(rig_reg_query "$RUN_KEY" Tapwell)"
check_eq "the Uninstall key's DisplayName" "$CAPTION" \
    "$(rig_reg_query "$UNINSTALL_KEY" DisplayName)"
check_eq "the Uninstall key's UninstallString" "$UNINSTALLER_WIN -Uninst" \
    "$(rig_reg_query "$UNINSTALL_KEY" UninstallString)"

# Again, over the running copy, with autostart switched off and a changed readme.
old_pid=$(installed_pids | head -1)
rig_reg_add "$PRODUCT_KEY" /v OptionAutostart /t REG_DWORD /d 0
echo "edited" >"$PROGRAM_DIR/Readme.txt"
check_eq "the repeated installation reports success" "$CAPTION|$INSTALLED_TEXT" \
    "$(run_setup_and_answer)"
check "the running copy was there" test -n "$old_pid"
check "the running copy has ended" process_ended "$old_pid"
main=$(rig_probe wait class:Orbwright-Tapwell 15000)
check "a new installed copy runs" test -n "$main"
new_pid=$(installed_pids | head -1)
check "it is another process" test -n "$new_pid" -a "$new_pid" != "$old_pid"
check "Readme.txt is replaced" cmp -s "$README_SOURCE" "$PROGRAM_DIR/Readme.txt"
check "TW.exe is still the program file" cmp -s "$TAPWELL_PROGRAM" "$PROGRAM_DIR/TW.exe"
check_eq "a stored OptionAutostart of 0 is kept" 0x0 \
    "$(rig_reg_query "$PRODUCT_KEY" OptionAutostart)"
check "the Run value is deleted" value_absent "$RUN_KEY" Tapwell
