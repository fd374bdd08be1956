#!/bin/bash
# A running program closes the finished day at the first timer tick after local midnight.
# Its wall clock alone is moved (the preload $TAPWELL_FAKE_CLOCK) to a few seconds before
# the midnight from Sunday 2000-12-31 to Monday 2001-01-01, so that the Day, Week, Month
# and Year all close: presses before midnight count into the old day, later ones into the
# new day, and the dated lines appear within about two seconds of midnight.
. "$(dirname "$0")/rig.sh"
. "$(dirname "$0")/tray_common.sh"
rig_start rollover_at_midnight
[ -f "${TAPWELL_FAKE_CLOCK:-}" ] || { rig_log "no clock preload: build the fake_clock target"; exit 1; }
tray_install

now_ms() { echo $(($(date +%s%N) / 1000000)); }
same_bytes() { cmp -s <(printf "$1") "$2"; }  # printf format, file
press() { mouse_click "$1" "$2" 1; }           # a left press on the empty desktop

reg_dword() { rig_reg_add "$TRAY_KEY" /v "$1" /t REG_DWORD /d "$2"; }
reg_dword DateYear 2000
reg_dword DateMonth 12
reg_dword DateWeek 0
reg_dword DateDay 31
reg_dword CounterLastDay 3
reg_dword CounterCurrentDay 40
reg_dword CounterLastWeek 5
reg_dword CounterCurrentWeek 140
reg_dword CounterLastMonth 7
reg_dword CounterCurrentMonth 600
reg_dword CounterLastYear 9
reg_dword CounterCurrentYear 7000
reg_dword CounterCurrentTotal 90000
check_eq "the preset date is in the registry" 31 "$(tray_reg_dword DateDay)"

# Local midnight in the host's time zone, which Wine's local time follows; the program
# starts 8 seconds before it. The offset is whole seconds, so the program's midnight falls
# at exactly this real time (ms).
midnight_s=$(date -d '2001-01-01 00:00:00' +%s)
offset=$((midnight_s - 8 - $(date +%s)))
midnight_real_ms=$(((midnight_s - offset) * 1000))
rig_log "clock offset $offset s; the program's midnight at real $midnight_real_ms ms"

# Only this process gets the preload (the server and the probe keep the real time), so
# Wine's loader is run itself rather than through the wine script.
(cd / && TAPWELL_CLOCK_OFFSET=$offset LD_PRELOAD="$TAPWELL_FAKE_CLOCK" \
    setsid /usr/lib/wine/wine 'C:\Tapwell\TW.exe' -Auto >>"$RIG_DIR/wine.log" 2>&1 </dev/null &)
check "the program's main window appears" rig_probe wait "class:$TRAY_CLASS" 20000
rig_log "window seen $((midnight_real_ms - $(now_ms))) ms before the program's midnight"
sleep 1  # the hook follows the window's creation

# Before midnight: three presses into the old day; nothing has closed.
press 200 200
press 300 200
press 400 200
check "no Day.txt before midnight" test ! -e "$TRAY_DIR/Day.txt"
check "no Month.txt before midnight" test ! -e "$TRAY_DIR/Month.txt"
check_eq "the stored day is still the 31st" 31 "$(tray_reg_dword DateDay)"
check_eq "the stored year is still 2000" 2000 "$(tray_reg_dword DateYear)"
check_eq "the Day's last value is still the preset" 3 "$(tray_reg_dword CounterLastDay)"
left_ms=$((midnight_real_ms - $(now_ms)))
check "the presses and checks were done before the program's midnight (${left_ms} ms left)" \
    test "$left_ms" -ge 500

# Midnight: watch for the Day's line and note when it is first seen.
deadline=$((midnight_real_ms + 20000))
while [ ! -s "$TRAY_DIR/Day.txt" ] && [ "$(now_ms)" -lt "$deadline" ]; do sleep 0.01; done
delay_ms=$(($(now_ms) - midnight_real_ms))
rig_log "Day.txt seen $delay_ms ms after the program's midnight"
check "the Day's line appears after midnight, not before (${delay_ms} ms)" test "$delay_ms" -ge 0
check "the Day's line appears within 2 s of midnight (${delay_ms} ms)" test "$delay_ms" -le 2000

# The rollover saves at its end; the new date is the last thing to wait for.
check_eq "the new stored day is the 1st" 1 \
    "$(wait_for_output 1 10000 tray_reg_dword DateDay)"
check_eq "the new stored month is January" 1 "$(tray_reg_dword DateMonth)"
check_eq "the new stored year is 2001" 2001 "$(tray_reg_dword DateYear)"
check_eq "the new stored day of week is Monday" 1 "$(tray_reg_dword DateWeek)"
check "Day.txt holds Sunday's line with the presses" same_bytes '2000-12-31\t43\r\n' "$TRAY_DIR/Day.txt"
check "Month.txt holds December's line" same_bytes '2000-12\t603\r\n' "$TRAY_DIR/Month.txt"
check "Year.txt holds 2000's line" same_bytes '2000\t7003\r\n' "$TRAY_DIR/Year.txt"
check_eq "the Day's last value is Sunday's count" 43 "$(tray_reg_dword CounterLastDay)"
check_eq "the Week's last value is its count" 143 "$(tray_reg_dword CounterLastWeek)"
check_eq "the Month's last value is its count" 603 "$(tray_reg_dword CounterLastMonth)"
check_eq "the Year's last value is its count" 7003 "$(tray_reg_dword CounterLastYear)"
for period in Day Week Month Year; do
    check_eq "the current $period starts from 0" 0 "$(tray_reg_dword "CounterCurrent$period")"
done
check_eq "the Total goes on" 90003 "$(tray_reg_dword CounterCurrentTotal)"
rig_screenshot after_midnight >/dev/null

# After midnight: two presses count into the new day; the close saves them.
press 200 300
press 300 300
sleep 1
check "the program is sent WM_CLOSE" rig_probe post "$(rig_probe find "class:$TRAY_CLASS")" 0x0010 0 0
check "its process is gone" tray_wait_ended 20000
check_eq "the new day holds the presses after midnight" 2 "$(tray_reg_dword CounterCurrentDay)"
check_eq "so does the new week" 2 "$(tray_reg_dword CounterCurrentWeek)"
check_eq "so does the new year" 2 "$(tray_reg_dword CounterCurrentYear)"
check_eq "the Day's last value stays Sunday's" 43 "$(tray_reg_dword CounterLastDay)"
check_eq "the Total has every press" 90005 "$(tray_reg_dword CounterCurrentTotal)"
check "Day.txt still holds its one line" same_bytes '2000-12-31\t43\r\n' "$TRAY_DIR/Day.txt"
