#!/bin/bash
# A start after days away closes, once each, the Day, Week, Month and Year that ended
# meanwhile: one dated line per file in the program's directory, the finished counts as
# the last values and today as the stored date; a second start the same day adds nothing.
. "$(dirname "$0")/rig.sh"
rig_start rollover_at_start

key='HKLM\Software\Orbwright Software\Tapwell'
dir="$WINEPREFIX/drive_c/Tapwell"
mkdir -p "$dir"
cp "$TAPWELL_PROGRAM" "$dir/TW.exe"
cp "$TAPWELL_HOOKLIB" "$dir/Tapwell.dll"

reg_dword() { rig_reg_add "$key" /v "$1" /t REG_DWORD /d "$2"; }
stored() { rig_reg_query "$key" "$1"; }
hex() { printf '0x%x' "$1"; }
same_bytes() { cmp -s <(printf "$1") "$2"; }  # printf format, file
program_ended() {
    local i
    for i in $(seq 1 200); do
        pgrep -r R,S,D -f 'Tapwell\\TW.exe' >/dev/null || return 0
        sleep 0.1
    done
    return 1
}
close_program() {
    local window
    window=$(rig_probe find class:Orbwright-Tapwell) || return 1
    rig_probe post "$window" 0x0010 0 0 >/dev/null  # WM_CLOSE
    rig_probe gone class:Orbwright-Tapwell 20000 >/dev/null && program_ended
}

# Stored: Friday 2000-01-28 with known counts.
reg_dword DateYear 2000
reg_dword DateMonth 1
reg_dword DateWeek 5
reg_dword DateDay 28
reg_dword CounterCurrentSession 0
reg_dword CounterLastSession 11
reg_dword CounterCurrentDay 12
reg_dword CounterLastDay 3
reg_dword CounterCurrentWeek 34
reg_dword CounterLastWeek 5
reg_dword CounterCurrentMonth 56
reg_dword CounterLastMonth 7
reg_dword CounterCurrentYear 78
reg_dword CounterLastYear 9
reg_dword CounterCurrentTotal 910
check_eq "the preset date is in the registry" 0x1c "$(stored DateDay)"

# Today as the program will see it (local time); not in the last half minute of a day.
while [ "$(date +%H%M%S)" -ge 235930 ]; do sleep 5; done
read -r year month day weekday <<<"$(date '+%Y %-m %-d %w')"
rig_log "today: $year-$month-$day, day of week $weekday"

rig_spawn 'C:\Tapwell\TW.exe' -Auto
check "the program's main window appears" rig_probe wait class:Orbwright-Tapwell 30000
check "its process is seen, so that its end can be awaited" \
    pgrep -r R,S,D -f 'Tapwell\\TW.exe'
check_eq "the new stored date is saved at the end of the rollover" "$(hex "$day")" \
    "$(wait_for_output "$(hex "$day")" 20000 stored DateDay)"
check_eq "DateYear is today's" "$(hex "$year")" "$(stored DateYear)"
check_eq "DateMonth is today's" "$(hex "$month")" "$(stored DateMonth)"
check_eq "DateWeek is today's day of week" "$(hex "$weekday")" "$(stored DateWeek)"
check_eq "\"Path\" is the program's directory" 'C:\Tapwell' "$(stored Path)"

check "Day.txt holds the Friday's line only" same_bytes '2000-01-28\t12\r\n' "$dir/Day.txt"
check "Month.txt holds January's line" same_bytes '2000-01\t56\r\n' "$dir/Month.txt"
check "Year.txt holds 2000's line" same_bytes '2000\t78\r\n' "$dir/Year.txt"
rig_log "Day.txt: $(od -c "$dir/Day.txt" | head -2 | tr -s ' ' | tr '\n' ' ')"

check_eq "the Day's last value is the Friday count" 0xc "$(stored CounterLastDay)"
check_eq "the Week's last value is its count" 0x22 "$(stored CounterLastWeek)"
check_eq "the Month's last value is its count" 0x38 "$(stored CounterLastMonth)"
check_eq "the Year's last value is its count" 0x4e "$(stored CounterLastYear)"
for period in Day Week Month Year; do
    check_eq "the current $period starts from 0" 0x0 "$(stored "CounterCurrent$period")"
done
check_eq "the Total is not closed by date" 0x38e "$(stored CounterCurrentTotal)"
check_eq "no line is left waiting" "" "$(stored PendingLines)"
rig_screenshot after_first_start >/dev/null

check "the first run ends on WM_CLOSE" close_program
before=$(cat "$dir/Day.txt" "$dir/Month.txt" "$dir/Year.txt" | od -c)

# The same day again: nothing is closed, nothing is written.
rig_spawn 'C:\Tapwell\TW.exe' -Auto
check "the second start becomes the tray program" rig_probe wait class:Orbwright-Tapwell 30000
sleep 3  # well past the first timer ticks, each of which checks the date
check "the second run ends on WM_CLOSE" close_program
check_eq "the statistics files are unchanged" "$before" \
    "$(cat "$dir/Day.txt" "$dir/Month.txt" "$dir/Year.txt" | od -c)"
check_eq "the Day's last value stays the Friday count" 0xc "$(stored CounterLastDay)"
check_eq "the Year's last value stays" 0x4e "$(stored CounterLastYear)"
check_eq "the stored date stays today" "$(hex "$day")" "$(stored DateDay)"
