# Shared by the installation scenarios (sourced after rig.sh and rig_start): where the
# installed pieces lie and how to run the setup copy and the uninstaller.
SETUP_DIR="$WINEPREFIX/drive_c/Setup"
SETUP_WIN='C:\Setup\Tapwell.exe'
PROGRAM_DIR="$WINEPREFIX/drive_c/Program Files/Tapwell"
PROGRAM_WIN='C:\Program Files\Tapwell\TW.exe'
UNINSTALLER="$WINEPREFIX/drive_c/windows/TWUninst.exe"
UNINSTALLER_WIN='C:\windows\TWUninst.exe'
SHARED_LINK="$WINEPREFIX/drive_c/users/Public/Desktop/Tapwell.lnk"
SHARED_LINK_WIN='C:\users\Public\Desktop\Tapwell.lnk'
MAKER_KEY='HKLM\Software\Orbwright Software'
PRODUCT_KEY='HKLM\Software\Orbwright Software\Tapwell'
RUN_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
UNINSTALL_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tapwell'
CAPTION="Tapwell by Orbwright Software"
INSTALLED_TEXT="Tapwell Version 1.1, an incredibly cool app by Orbwright Software"$'\n'
INSTALLED_TEXT+="has been successfully installed on your system."
FAILED_TEXT="Tapwell could not be installed: its files could not be copied to the program"
FAILED_TEXT+=" directory."$'\n'"Nothing has been changed on your system."
README_SOURCE="$(dirname "${BASH_SOURCE[0]}")/../../resources/readme.txt"

place_setup_copy() { mkdir -p "$SETUP_DIR" && cp "$TAPWELL_PROGRAM" "$SETUP_DIR/Tapwell.exe"; }

in_this_prefix() {
    tr '\0' '\n' <"/proc/$1/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"
}
# Live (not zombie) processes of this rig's prefix whose command line matches an extended
# regex (other scenarios on the machine run programs of the same names).
live_pids() {
    local pid found=1
    for pid in $(pgrep -r R,S,D -f "$1"); do
        if in_this_prefix "$pid"; then
            printf '%s\n' "$pid"
            found=0
        fi
    done
    return $found
}
installed_pids() { live_pids 'Tapwell.TW\.exe -Auto'; }
tray_pids() { live_pids 'Tapwell.TW\.exe'; }
setup_pids() { live_pids 'Setup.Tapwell\.exe'; }
uninstaller_pids() { live_pids 'TWUninst\.exe.*-Uninst'; }
alive() { local stat; stat=$(ps -o stat= -p "$1" 2>/dev/null) && [ "${stat#Z}" = "$stat" ]; }
# Waits until a command fails (e.g. no more matching process); 1 when it never did.
wait_until_fails() {  # ms command...
    local end=$(($(date +%s%N) / 1000000 + $1))
    shift
    while "$@" >/dev/null 2>&1; do
        [ $(($(date +%s%N) / 1000000)) -ge "$end" ] && return 1
        sleep 0.1
    done
    return 0
}

key_exists() { (cd / && wine reg query "$1" >/dev/null 2>&1 </dev/null); }
key_absent() { ! key_exists "$1"; }
value_absent() { ! rig_reg_query "$1" "$2" >/dev/null; }
process_ended() { ! alive "$1"; }
group_dir() {
    find "$WINEPREFIX/drive_c/users" -type d -path '*Start Menu/Programs/Tapwell' 2>/dev/null
}
# Top-level dialogs with the product caption other than the one given (the message box).
other_dialogs() { rig_probe all "class:#32770/title:$CAPTION" | awk -v box="$1" '$1 != box'; }

# Presses button id $1 of the next message box other than the box $2 (a handle, or empty)
# and waits for the box to close; prints "caption|text|handle". The previous box may
# still be closing when this is called, so it is passed over by its handle.
answer_next_box() {
    local box end=$(($(date +%s%N) / 1000000 + 30000))
    while :; do
        box=$(rig_probe box 1000) && [ "${box##*|}" != "$2" ] && break
        [ $(($(date +%s%N) / 1000000)) -ge "$end" ] && return 1
        sleep 0.1
    done
    rig_probe post "${box##*|}" 0x111 "$1" 0 >/dev/null  # WM_COMMAND with the button id
    rig_probe gone "${box##*|}" 15000
    printf '%s\n' "$box"
}

# Runs the uninstaller and answers its questions in turn; prints each question's text.
uninstall_answering() {  # answers (6 Yes, 7 No)...
    rig_spawn "$UNINSTALLER_WIN" -Uninst
    local answer box=""
    for answer in "$@"; do
        box=$(answer_next_box "$answer" "${box##*|}") || { echo "(no box)"; break; }
        sed 's/^[^|]*|//; s/|0x[0-9a-f]*$//' <<<"$box"
    done
    wait_until_fails 30000 uninstaller_pids || rig_log "the uninstaller did not end"
}

# Runs the setup copy and answers its final message box; prints the box's caption|text.
run_setup_and_answer() {
    rig_spawn "$SETUP_WIN"
    local box
    box=$(answer_next_box 1 "") || { rig_log "no message box after the setup run"; return 1; }
    wait_until_fails 20000 setup_pids || rig_log "the setup run did not end"
    sed 's/|0x[0-9a-f]*$//' <<<"$box"
}

# Processes of this prefix that have the hook library loaded. Wine keeps a hook library
# loaded in every process it was injected into (the shell's desktop among them) even after
# the hook is removed, and a loaded library can't be deleted.
hook_library_holders() {
    local pid
    for pid in $(pgrep -r R,S,D .); do
        in_this_prefix "$pid" || continue
        grep -q 'Tapwell/Tapwell\.dll' "/proc/$pid/maps" 2>/dev/null &&
            printf '%s %s\n' "$pid" "$(tr '\0' ' ' <"/proc/$pid/cmdline")"
    done
}
# The library is removed, or it stays only because a process still has it loaded.
library_removed_unless_loaded() {
    [ ! -e "$PROGRAM_DIR/Tapwell.dll" ] && return 0
    local holders
    holders=$(hook_library_holders)
    rig_log "Tapwell.dll stays, loaded in: ${holders:-nothing}"
    [ -n "$holders" ]
}
