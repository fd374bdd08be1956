#!/bin/bash
# The settings and About pages of the running tray program's sheet: the sheet stays where
# the user moved it, autostart through the Run value, the seven resets with their
# question and save, and the web button handing string 14 to the shell.
. "$(dirname "$0")/sheet_rig.sh"
rig_start sheet_settings_about

sheet_preset CounterLastSession 7 CounterCurrentDay 20 CounterLastDay 21 \
    CounterCurrentWeek 30 CounterLastWeek 31 CounterCurrentMonth 40 CounterLastMonth 41 \
    CounterCurrentYear 50 CounterLastYear 51 CounterCurrentTotal 60
# A browser of our own that writes down what the shell hands it.
cat >"$RIG_DIR/browser.sh" <<'SH'
#!/bin/sh
printf '%s\n' "$@" >"$(dirname "$0")/browser-args.txt"
SH
chmod +x "$RIG_DIR/browser.sh"
rig_reg_add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$RIG_DIR/browser.sh"
sheet_start_program
sheet_open_by_tray || { rig_log "the sheet did not open on a tray click"; exit 1; }
sleep 0.5
stats=$(sheet_page "Click Statistics")
current_page() { printf '0x%x\n' "$(rig_probe send "$SHEET" 0x476 0 0)"; }  # PSM_GETCURRENTPAGEHWND
show_page() { rig_probe send "$SHEET" 0x465 "$1" 0 >/dev/null; sleep 0.3; current_page; }  # PSM_SETCURSEL

# Dragged by its title bar, the sheet stays where it was put when a later page first shows.
read -r l t r b _ <<<"$(rig_probe rect "$SHEET")"
xdotool mousemove $((l + 60)) $((t + 10)) sleep 0.1 mousedown 1 sleep 0.1 \
    mousemove $((l + 90)) $((t + 40)) sleep 0.1 mousemove $((l + 120)) $((t + 70)) sleep 0.1 mouseup 1
sleep 0.5
moved=$(sheet_position)
check_eq "the title bar drag moved the sheet" "$((l + 60)) $((t + 60))" "$moved"
settings=$(show_page 1)
check_eq "the settings page is the current page" "$settings" "$(sheet_page "Program Settings")"
check_eq "opening the settings page leaves the sheet where it was moved" "$moved" "$(sheet_position)"
check_eq "still one visible button" "2 Hide Tapwell" "$(sheet_visible_buttons)"
rig_screenshot settings-page >/dev/null

# Autostart: the check box follows the flag; each change writes or removes the Run value.
run_value() { rig_reg_query "$SHEET_RUN_KEY" Tapwell || echo "<none>"; }
option() { sheet_reg_number OptionAutostart || echo "<none>"; }
check_eq "autostart starts unticked" 0 "$(rig_probe check "$settings" 1002)"
rig_probe press "$settings" 1002
check_eq "ticked" 1 "$(wait_for_output 1 2000 rig_probe check "$settings" 1002)"
check_eq "ticking writes the Run value naming the running program file" \
    "\"$SHEET_PROGRAM_WIN\" -Auto" "$(wait_for_output "\"$SHEET_PROGRAM_WIN\" -Auto" 3000 run_value)"
check_eq "... and OptionAutostart 1" 1 "$(option)"
check_eq "ticking asks nothing" "" "$(rig_probe box 300)"
rig_probe press "$settings" 1002
check_eq "unticking removes the Run value" "<none>" "$(wait_for_output "<none>" 3000 run_value)"
check_eq "... and OptionAutostart 0" 0 "$(option)"
rig_probe press "$settings" 1002
sleep 0.2
rig_probe press "$settings" 1002
sleep 0.2
rig_probe press "$settings" 1002
check_eq "three more clicks leave the last state in the Run value" \
    "\"$SHEET_PROGRAM_WIN\" -Auto" "$(wait_for_output "\"$SHEET_PROGRAM_WIN\" -Auto" 3000 run_value)"
check_eq "... and in OptionAutostart" 1 "$(option)"

# Resets: the same question for each; No changes and saves nothing, Yes zeroes and saves.
rows=(1030:1034:1012 1031:1035:1013 1032:1036:1014 1033:1037:1015 1004:1010:1016 1005)
periods=(Session Day Week Month Year Total)
row_text() {  # index -> current/last/change as the statistics page shows it
    local ids=(${rows[$1]//:/ }) out="" id
    for id in "${ids[@]}"; do out="$out/$(sheet_item "$stats" "$id")"; done
    printf '%s\n' "${out#/}"
}
page_rows() { local i; for i in 0 1 2 3 4 5; do printf '%s;' "$(row_text $i)"; done; echo; }
saved() {  # the saved pair of a Period, as "current/last" ("current" for Total)
    case "$1" in
    Session) echo "$(sheet_reg_number CounterCurrentSession)/$(sheet_reg_number CounterLastSession)" ;;
    Total) sheet_reg_number CounterCurrentTotal ;;
    *) echo "$(sheet_reg_number "CounterCurrent$1")/$(sheet_reg_number "CounterLast$1")" ;;
    esac
}
saved_all() { local p; for p in "${periods[@]}"; do printf '%s;' "$(saved "$p")"; done; echo; }

# Saved now (WM_QUERYENDSESSION saves), so that a periodic save that falls into the next
# steps writes the same values and only a save by the reset could change them.
rig_probe send "$SHEET_MAIN" 0x11 0 0 >/dev/null
before_rows=$(page_rows)
before_saved=$(saved_all)
rig_probe press "$settings" 1007
box=$(rig_probe box 5000)
check_eq "a reset asks string 16 under string 1" \
    "$SHEET_CAPTION|Are you sure to reset the chosen counter to zero?" "$(cut -d'|' -f1,2 <<<"$box")"
rig_probe answer 7 5000 >/dev/null
sleep 0.5
check_eq "Reset Session answered No changes no count" "$before_rows" "$(page_rows)"
check_eq "... and saves nothing" "$before_saved" "$(saved_all)"

buttons=(1007 1008 1009 1011 1017 1018)
for i in 0 1 2 3 4 5; do
    p=${periods[$i]}
    clock_before=$(sheet_seconds "$(sheet_item "$stats" 1006)")
    expected_rows=$(page_rows | awk -F';' -v i=$((i + 1)) 'BEGIN {OFS = ";"}
        {$i = (i == 6) ? "0" : "0/0/n/a"; print}')
    rig_probe press "$settings" "${buttons[$i]}"
    rig_probe answer 6 5000 >/dev/null
    sleep 0.5
    check_eq "Reset $p answered Yes zeroes $p alone on the page" "$expected_rows" "$(page_rows)"
    expected_saved=$([ "$p" = Total ] && echo 0 || echo 0/0)
    check_eq "... and saves it at once" "$expected_saved" "$(saved "$p")"
    clock_after=$(sheet_seconds "$(sheet_item "$stats" 1006)")
    check "... the session clock goes on ($clock_before s, then $clock_after s)" \
        test "$clock_after" -ge "$clock_before"
done
check_eq "every saved count is 0 after the six resets" "0/0;0/0;0/0;0/0;0/0;0;" "$(saved_all)"

# Reset All after some presses: every count 0 again, every change "n/a".
mouse_click 60 60 1
mouse_click 60 60 1
check_eq "two presses count in every Period" "2/0/n/a;2/0/n/a;2/0/n/a;2/0/n/a;2/0/n/a;2;" \
    "$(wait_for_output "2/0/n/a;2/0/n/a;2/0/n/a;2/0/n/a;2/0/n/a;2;" 2000 page_rows)"
rig_probe press "$settings" 1012
rig_probe answer 6 5000 >/dev/null
sleep 0.5
check_eq "Reset All zeroes all twelve counts" "0/0/n/a;0/0/n/a;0/0/n/a;0/0/n/a;0/0/n/a;0;" "$(page_rows)"
check_eq "... and saves them" "0/0;0/0;0/0;0/0;0/0;0;" "$(saved_all)"

# About page: the web button hands string 14 to the shell, which runs the browser.
about=$(show_page 2)
check_eq "the About page is the current page" "$about" "$(sheet_page "About Tapwell")"
rig_screenshot about-page >/dev/null
rig_probe press "$about" 1008
args=$(wait_for_output "http://www.orbwright-software.example/tapwell.htm" 10000 \
    cat "$RIG_DIR/browser-args.txt" 2>/dev/null)
check_eq "the web button opens string 14 with the user's browser" \
    "http://www.orbwright-software.example/tapwell.htm" "$args"

# Hidden and reopened: the check box shows the last state, the sheet is centred again.
rig_probe press "$SHEET" 2
check "Hide Tapwell closes the sheet" sheet_probe_ok gone "$SHEET" 5000
check_eq "the main window is hidden again" hidden "$(wait_for_output hidden 3000 sheet_main_state)"
sheet_open_by_tray || { rig_log "the sheet did not reopen"; exit 1; }
sleep 0.5
check_eq "reopened: centred again" "$(sheet_expected_position)" "$(sheet_position)"
check_eq "reopened: on the statistics page" "$(sheet_page "Click Statistics")" "$(current_page)"
settings=$(show_page 1)
check_eq "reopened: the check box shows the last state" 1 "$(rig_probe check "$settings" 1002)"
rig_probe press "$settings" 1002
check_eq "unticked once more: the Run value is gone" "<none>" \
    "$(wait_for_output "<none>" 3000 run_value)"
