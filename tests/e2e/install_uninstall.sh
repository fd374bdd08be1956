#!/bin/bash
# The uninstaller asks twice and stops at either No; Yes and Yes close the running copy and
# take away the program's files, shortcut, group and registry entries, and leave the
# uninstaller copy, the maker's key and the user's own file with its directory.
. "$(dirname "$0")/rig.sh"
rig_start install_uninstall
. "$(dirname "$0")/install_common.sh"
place_setup_copy

check_eq "the installation succeeds" "$CAPTION|$INSTALLED_TEXT" "$(run_setup_and_answer)"
main=$(rig_probe wait class:Orbwright-Tapwell 15000)
check "the installed copy runs" test -n "$main"
stored=$(wait_for_output 'C:\Program Files\Tapwell' 10000 rig_reg_query "$PRODUCT_KEY" Path)
check_eq "the installed copy stored its directory" 'C:\Program Files\Tapwell' "$stored"
echo "my own notes" >"$PROGRAM_DIR/Notes.txt"
for period in Day Month Year; do printf '2026-12-21\t5\r\n' >"$PROGRAM_DIR/$period.txt"; done

everything_in_place() {  # description
    local what="$1" missing=""
    for f in TW.exe Tapwell.dll Readme.txt Notes.txt; do
        [ -f "$PROGRAM_DIR/$f" ] || missing="$missing $f"
    done
    [ -f "$SHARED_LINK" ] || missing="$missing link"
    [ -n "$(group_dir)" ] || missing="$missing group"
    rig_reg_query "$RUN_KEY" Tapwell >/dev/null || missing="$missing run-value"
    key_exists "$UNINSTALL_KEY" || missing="$missing uninstall-key"
    key_exists "$PRODUCT_KEY" || missing="$missing product-key"
    rig_probe find class:Orbwright-Tapwell >/dev/null || missing="$missing running-copy"
    check_eq "$what" "" "$missing"
}

check_eq "No at the first question" "Are you sure you want to remove this very cool app?" \
    "$(uninstall_answering 7)"
check "the uninstaller has ended" wait_until_fails 1000 uninstaller_pids
check "no second question followed" rig_probe nobox 1000
everything_in_place "after No at the first question everything is in place"

both_questions=$(printf '%s\n' "Are you sure you want to remove this very cool app?" "Really?")
check_eq "Yes, then No at the second question" "$both_questions" "$(uninstall_answering 6 7)"
everything_in_place "after No at the second question everything is in place"

running=$(tray_pids | head -1)
check_eq "Yes and Yes" "$both_questions" "$(uninstall_answering 6 6)"
check "the running copy has ended" process_ended "$running"
check "its window is gone" rig_probe gone class:Orbwright-Tapwell 1000
check "Tapwell.dll is removed unless another process still has it loaded" \
    library_removed_unless_loaded
for f in TW.exe Readme.txt Day.txt Month.txt Year.txt; do
    check "$f is removed" test ! -e "$PROGRAM_DIR/$f"
done
check "the user's file stays" test -f "$PROGRAM_DIR/Notes.txt"
check "and with it the program directory" test -d "$PROGRAM_DIR"
check "the shortcut is removed" test ! -e "$SHARED_LINK"
check_eq "the group is removed" "" "$(group_dir)"
check "the Run value is removed" value_absent "$RUN_KEY" Tapwell
check "the Uninstall key is removed" key_absent "$UNINSTALL_KEY"
sleep 2  # a late save of the closed copy would bring the key back
check "the ProductKey is removed and stays removed" key_absent "$PRODUCT_KEY"
check "the maker's key stays" key_exists "$MAKER_KEY"
check "the uninstaller copy stays" cmp -s "$TAPWELL_PROGRAM" "$UNINSTALLER"
