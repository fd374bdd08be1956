#!/bin/bash
# The tray program started with -Auto: its hidden main window, its tray icon, the tray
# menu on a real right click (at the cursor, "Open" in bold), and Terminate with its two
# questions: No at either keeps the program running, Yes and Yes ends it with a save of
# the presses it counted.
. "$(dirname "$0")/rig.sh"
. "$(dirname "$0")/tray_common.sh"
rig_start tray_menu_terminate
tray_install

tray_start -Auto || { rig_log "the tray program did not start"; exit 1; }
check_eq "main window title is string 1" "$TRAY_CAPTION" "$(rig_probe text "$TRAY_WINDOW")"
check "main window is hidden" test "$(rig_probe visible "$TRAY_WINDOW"; echo $?)" = 1
check_eq "one tray program runs" 1 "$(tray_count)"
sleep 1.5
check "with -Auto no statistics sheet opens" \
    test -z "$(rig_probe find "class:#32770/title:$TRAY_CAPTION")"

position=""
for i in $(seq 50); do position=$(tray_icon_position) && break; sleep 0.2; done
rig_screenshot tray_icon >/dev/null
check "the tray icon shows in the taskbar" test -n "$position"
[ -n "$position" ] || exit 1
read -r ix iy <<<"$position"
rig_log "tray icon at $ix,$iy"

# A real right press on the icon opens the menu; near the screen's corner the menu is
# moved back inside the screen.
presses=0
mouse_click "$ix" "$iy" 3; presses=$((presses + 1))
menu=""
for i in $(seq 50); do menu=$(tray_menu) && break; sleep 0.1; done
check "a right press on the tray icon shows the menu" test -n "$menu"
read -r mh ml mt mr mb <<<"$menu"
rig_screenshot tray_menu >/dev/null
width=$((mr - ml))
expected_left=$((ix < RIG_SCREEN_W - width ? ix : RIG_SCREEN_W - width))
check_eq "the menu's left edge is at the cursor, as far as the screen allows" \
    "$expected_left" "$ml"
check "the menu's top edge is at the cursor, or the menu is moved up to fit the screen" \
    test "$mt" -eq "$iy" -o "$mb" -eq "$RIG_SCREEN_H" -o "$mb" -eq "$iy"
read -r bold regular <<<"$(tray_text_weight "$ml" "$mt" "$mr" "$mb")"
rig_log "text weight: first item $bold, last item $regular"
check "the first item (Open) is bold, the last (Terminate) is not" \
    test "${bold:-0}" -ge $((${regular:-100} + 15))
xdotool key Escape
check "Escape closes the menu" rig_probe gone 'class:#32768' 3000

# The tray callback reads the cursor: with the cursor in open space the menu's top left
# corner is exactly there.
mouse_move 300 200
rig_probe post "$TRAY_WINDOW" 0x8001 1 0x204 >/dev/null
menu=""; for i in $(seq 50); do menu=$(tray_menu) && break; sleep 0.1; done
read -r mh ml mt mr mb <<<"$menu"
check_eq "menu shown from the tray callback has its top left corner at the cursor" \
    "300 200" "$ml $mt"
xdotool key Escape
rig_probe gone 'class:#32768' 3000

# Terminate is the last item: chosen with a real click on it. (Keys are no choice here:
# once a menu has closed, the X server's keyboard focus no longer rests on the desktop.)
terminate() {
    mouse_click "$ix" "$iy" 3; presses=$((presses + 1))
    local menu="" handle l t r b
    for i in $(seq 50); do menu=$(tray_menu) && break; sleep 0.1; done
    read -r handle l t r b <<<"$menu"
    sleep 0.3
    mouse_click "$(((l + r) / 2))" "$((b - 10))" 1; presses=$((presses + 1))
}
terminate
check_eq "Terminate asks string 4 with caption string 1" \
    "$TRAY_CAPTION|Are you sure you want to terminate this very cool app?" \
    "$(rig_probe box 5000 | cut -d'|' -f1-2)"
check "the question has a No button" rig_probe answer 7 2000
check "No at the first question asks nothing more" rig_probe nobox 1500
check "No at the first question keeps the program running" rig_probe find "class:$TRAY_CLASS"

terminate
rig_probe answer 6 5000 >/dev/null
check_eq "Yes at the first question asks \"Really?\"" "$TRAY_CAPTION|Really?" \
    "$(rig_probe box 5000 | cut -d'|' -f1-2)"
rig_probe answer 7 2000 >/dev/null
sleep 1
check "No at the second question keeps the program running" rig_probe find "class:$TRAY_CLASS"
check_eq "still one tray program" 1 "$(tray_count)"

terminate
rig_probe answer 6 5000 >/dev/null
rig_probe box 5000 >/dev/null
rig_probe answer 6 2000 >/dev/null
check "Yes and Yes ends the program: its window goes" rig_probe gone "class:$TRAY_CLASS" 10000
check "its process ends" tray_wait_ended 10000
sleep 1
check "its tray icon is gone" test -z "$(tray_icon_position)"
rig_screenshot after_terminate >/dev/null
check_eq "the save on the way out holds the presses it counted" "$presses" \
    "$(tray_reg_dword CounterCurrentTotal)"
