#!/bin/bash
# A statistics file that another program holds open without write sharing at the moment
# of a rollover loses no line: the line waits in the registry and lands in the file, in
# order and once, with the next periodic save, or at the next start when the program
# ended meanwhile.
. "$(dirname "$0")/rig.sh"
. "$(dirname "$0")/tray_common.sh"
rig_start rollover_locked_file
tray_install

day_file="$TRAY_DIR/Day.txt"
day_file_win='C:\Tapwell\Day.txt'
reg_dword() { rig_reg_add "$TRAY_KEY" /v "$1" /t REG_DWORD /d "$2"; }
stored() { rig_reg_query "$TRAY_KEY" "$1"; }
same_bytes() { cmp -s <(printf "$1") "$2"; }  # printf format, file
pending() { stored PendingLines >/dev/null && echo waiting || echo none; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Presets a finished day: the stored date and its Day count.
preset_day() {  # year month weekday day count
    reg_dword DateYear "$1"
    reg_dword DateMonth "$2"
    reg_dword DateWeek "$3"
    reg_dword DateDay "$4"
    reg_dword CounterCurrentDay "$5"
}
# Holds Day.txt like a spreadsheet that has it open, for $1 ms, in the background.
hold_day_file() {
    (cd / && wine "$TAPWELL_PROBE" hold "$day_file_win" "$1" >"$RIG_DIR/hold.out" 2>&1 </dev/null) &
    HOLDER=$!
    wait_for_output held 10000 holder_state >/dev/null
}
holder_state() { tr -d '\r' <"$RIG_DIR/hold.out"; }
# Waits for the start's rollover: today's date is saved at its end.
wait_rollover() {
    local today
    today=$(printf '0x%x' "$(date +%-d)")
    [ "$(wait_for_output "$today" 20000 stored DateDay)" = "$today" ]
}
close_program() {
    rig_probe post "$TRAY_WINDOW" 0x0010 0 0 >/dev/null
    rig_probe gone "class:$TRAY_CLASS" 20000 && tray_wait_ended 10000
}

while [ "$(date +%H%M%S)" -ge 235800 ]; do sleep 5; done  # no real midnight in between
printf '2000-01-27\t5\r\n' >"$day_file"

# 1. Held during the rollover at start; released while the program runs.
preset_day 2000 1 5 28 12
hold_day_file 6000
check "the holder has Day.txt open" grep -q held "$RIG_DIR/hold.out"
started=$(now_ms)
tray_start -Auto
check "the program starts" test -n "$TRAY_WINDOW"
check "its rollover at start runs" wait_rollover
check_eq "the Day line could not be written, so it waits" waiting "$(pending)"
check "Day.txt keeps only its old content while held" same_bytes '2000-01-27\t5\r\n' "$day_file"
check "Month.txt, not held, got its line at once" same_bytes '2000-01\t0\r\n' "$TRAY_DIR/Month.txt"
wait "$HOLDER"
released=$(now_ms)
check_eq "the waiting line lands with the periodic save" none \
    "$(wait_for_output none 45000 pending)"
landed=$(now_ms)
rig_log "released $((released - started)) ms after the start, written $((landed - started)) ms after it"
check "the line follows the old content, written once" \
    same_bytes '2000-01-27\t5\r\n2000-01-28\t12\r\n' "$day_file"
check "it waited for the save after the release (the 30th tick)" \
    test "$((landed - started))" -ge 25000
check "the first run ends" close_program

# 2. Held during the rollover at start; the program ends while the line waits.
preset_day 2000 1 6 29 21
hold_day_file 8000
tray_start -Auto
check "the program starts again" test -n "$TRAY_WINDOW"
check "its rollover at start runs again" wait_rollover
check_eq "the new Day line waits" waiting "$(pending)"
check "the second run ends while the line waits" close_program
check_eq "the waiting line outlives the run" waiting "$(pending)"
wait "$HOLDER"
restarted=$(now_ms)
tray_start -Auto
check "the program starts a third time" test -n "$TRAY_WINDOW"
check_eq "the start writes the waiting line" none "$(wait_for_output none 15000 pending)"
rig_log "written $(($(now_ms) - restarted)) ms after the restart"
check "it lands within a few seconds of the start, before any periodic save" \
    test "$(($(now_ms) - restarted))" -lt 20000
check "Day.txt holds every finished day in order, each once" \
    same_bytes '2000-01-27\t5\r\n2000-01-28\t12\r\n2000-01-29\t21\r\n' "$day_file"
check "the third run ends" close_program
