#!/bin/bash
# The statistics sheet of the running tray program, opened by a real click on its tray
# icon: one sheet at a time, its caption, tabs and single button, its place on the screen,
# live counts, coloured change texts, the session clock, New Session, hiding and reopening.
. "$(dirname "$0")/sheet_rig.sh"
rig_start sheet_statistics

# The opening press counts once, so the sheet first shows Day 5 against 4 (+25%), Week 3
# against 4 (-25%), Month 4 against 4 (0%), Year 2 against 3 (-34%) and Session "n/a".
sheet_preset CounterLastSession 0 CounterCurrentDay 4 CounterLastDay 4 \
    CounterCurrentWeek 2 CounterLastWeek 4 CounterCurrentMonth 3 CounterLastMonth 4 \
    CounterCurrentYear 1 CounterLastYear 3 CounterCurrentTotal 100
sheet_start_program
check_eq "the main window is hidden before the sheet opens" hidden "$(sheet_main_state)"

sheet_open_by_tray || { rig_log "the sheet did not open on a tray click"; exit 1; }
check "a left click on the tray icon opens the sheet" test -n "$SHEET"
sleep 0.5  # the start page is created just after the sheet's window
stats=$(sheet_page "Click Statistics")
check_eq "the sheet's caption is string 1" "$SHEET_CAPTION" "$(rig_probe text "$SHEET")"
check_eq "the tabs in order" "Click Statistics|Program Settings|About Tapwell" \
    "$(rig_probe tabs "$SHEET" | paste -sd'|')"
check_eq "exactly one visible button, Hide Tapwell (Cancel)" "2 Hide Tapwell" "$(sheet_visible_buttons)"
check_eq "the sheet sits where CenterOnScreen puts it on ${RIG_SCREEN_W}x${RIG_SCREEN_H}" \
    "$(sheet_expected_position)" "$(sheet_position)"
check_eq "the main window is shown (minimised) while the sheet is open" visible "$(sheet_main_state)"
first_rect=$(rig_probe rect "$SHEET")

check_eq "the opening press counted once in Total" 101 "$(sheet_item "$stats" 1005)"
row() { printf '%s/%s/%s' "$(sheet_item "$stats" "$1")" "$(sheet_item "$stats" "$2")" "$(sheet_item "$stats" "$3")"; }
check_eq "Session: last 0 gives n/a" "1/0/n/a" "$(row 1030 1034 1012)"
check_eq "Day: growth" "5/4/+25%" "$(row 1031 1035 1013)"
check_eq "Week: decline" "3/4/-25%" "$(row 1032 1036 1014)"
check_eq "Month: no change" "4/4/0%" "$(row 1033 1037 1015)"
check_eq "Year: decline truncated toward zero" "2/3/-34%" "$(row 1004 1010 1016)"
sleep 0.5
colour() { sheet_text_colour "$(sheet_control "$stats" "$1")"; }
check_eq "n/a in the default colour" black "$(colour 1012)"
check_eq "growth in dark green" green "$(colour 1013)"
check_eq "decline in dark red" red "$(colour 1014)"
check_eq "no change in dark green" green "$(colour 1015)"
check_eq "the Year decline in dark red" red "$(colour 1016)"
check_eq "the row labels in the default colour" black \
    "$(sheet_text_colour "$(rig_probe children "$stats" | awk '$9 == "Session" {print $1}')")"
shot=$(rig_screenshot statistics-page)
read -r l t r b _ <<<"$first_rect"
convert "$shot" -crop "$((r - l))x$((b - t))+$l+$t" +repage "$RIG_ARTIFACTS/statistics-sheet.png"

# A second click on the tray icon while the sheet is open changes nothing.
sheet_click_tray
sleep 1.5
check_eq "a second tray click leaves the same sheet" "$SHEET" \
    "$(rig_probe find "class:#32770/title:$SHEET_CAPTION")"
check_eq "... where it was" "$first_rect" "$(rig_probe rect "$SHEET")"
check_eq "... with its one button" "2 Hide Tapwell" "$(sheet_visible_buttons)"
check_eq "... on the statistics page" "$stats" "$(printf '0x%x' "$(rig_probe send "$SHEET" 0x476 0 0)")"
check_eq "... and counts that press" 102 "$(sheet_item "$stats" 1005)"

# Real presses elsewhere show at once.
mouse_click 60 60 1
mouse_click 60 60 3
mouse_click 60 60 2
check_eq "three presses on the desktop raise Session at once" 5 \
    "$(wait_for_output 5 1500 sheet_item "$stats" 1030)"
check_eq "... and Total" 105 "$(sheet_item "$stats" 1005)"
check_eq "... and Day's change" "+125%" "$(sheet_item "$stats" 1013)"

c1=$(sheet_seconds "$(sheet_item "$stats" 1006)")
sleep 2.5
c2=$(sheet_seconds "$(sheet_item "$stats" 1006)")
check "the session clock advances each second ($c1 s, then $c2 s)" test "$c2" -ge $((c1 + 2))

# New Session: No changes nothing, Yes moves Session to Last and restarts the clock.
rig_probe press "$stats" 1003
box=$(rig_probe box 5000)
check_eq "New Session asks string 15 under string 1" \
    "$SHEET_CAPTION|Are you sure to start a new session?" "$(cut -d'|' -f1,2 <<<"$box")"
rig_probe answer 7 5000 >/dev/null
sheet_probe_ok gone "$(cut -d'|' -f3 <<<"$box")" 5000
sleep 0.3
check_eq "answered No: Session unchanged" "5/0/n/a" "$(row 1030 1034 1012)"
c3=$(sheet_seconds "$(sheet_item "$stats" 1006)")
check "answered No: the clock goes on ($c3 s)" test "$c3" -ge "$c2"

day_before=$(row 1031 1035 1013)
rig_probe press "$stats" 1003
rig_probe answer 6 5000 >/dev/null
sleep 0.3
check_eq "answered Yes: Session current 0, last 5, -100%" "0/5/-100%" "$(row 1030 1034 1012)"
c4=$(sheet_seconds "$(sheet_item "$stats" 1006)")
check "answered Yes: the clock starts again from 0 ($c4 s)" test "$c4" -le 1
check_eq "answered Yes: Day untouched" "$day_before" "$(row 1031 1035 1013)"
check_eq "answered Yes: -100% in dark red" red "$(colour 1012)"
check_eq "the new session is saved at once (Day)" "$(sheet_item "$stats" 1031)" \
    "$(sheet_reg_number CounterCurrentDay)"
check_eq "the new session is saved at once (Session current as Last)" 0 \
    "$(sheet_reg_number CounterLastSession)"

# Hide Tapwell closes the sheet; the main window is hidden again once PropertySheetA returns.
rig_probe press "$SHEET" 2
check "Hide Tapwell closes the sheet" sheet_probe_ok gone "$SHEET" 5000
check_eq "the main window is hidden again" hidden "$(wait_for_output hidden 3000 sheet_main_state)"
sleep 1
check_eq "no other sheet follows the click that was ignored" closed "$(sheet_is_open)"

sheet_open_by_tray || { rig_log "the sheet did not reopen"; exit 1; }
sleep 0.5
check_eq "reopened: centred again" "$(sheet_expected_position)" "$(sheet_position)"
check_eq "reopened: the one button again" "2 Hide Tapwell" "$(sheet_visible_buttons)"
stats=$(sheet_page "Click Statistics")
check_eq "reopened: the counts went on (Session counts the reopening press)" 1 \
    "$(sheet_item "$stats" 1030)"
