#!/bin/bash
# When the program file can't be written, the setup run says that the installation failed
# and sets up nothing that would point at the missing program.
. "$(dirname "$0")/rig.sh"
rig_start install_copy_fails
. "$(dirname "$0")/install_common.sh"
place_setup_copy
mkdir -p "$PROGRAM_DIR/TW.exe"  # a directory where the program file has to go

check_eq "the failure message" "$CAPTION|$FAILED_TEXT" "$(run_setup_and_answer)"
check "the setup run has ended" wait_until_fails 1000 setup_pids
check "no success message follows" rig_probe nobox 1500
check "no installed copy was started" rig_probe gone class:Orbwright-Tapwell 1000
check "no uninstaller copy" test ! -e "$UNINSTALLER"
check "no shortcut" test ! -e "$SHARED_LINK"
check_eq "no group" "" "$(group_dir)"
check "no Run value" value_absent "$RUN_KEY" Tapwell
check "no Uninstall key" key_absent "$UNINSTALL_KEY"
check "no OptionAutostart" value_absent "$PRODUCT_KEY" OptionAutostart
