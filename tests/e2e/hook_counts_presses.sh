#!/bin/bash
# The real hook library and counting thread count real presses from the X server in
# windows of another Wine process: every press once, releases, moves and the wheel never.
. "$(dirname "$0")/rig.sh"
rig_start hook_counts_presses

dir="$RIG_DIR/bin"
mkdir -p "$dir"
cp "$TAPWELL_HOOK_HOST" "$TAPWELL_HOOKLIB" "$TAPWELL_CLICK_TARGET" "$dir/"
rig_spawn "$dir/hook_host.exe"
rig_spawn "$dir/click_target.exe"
host=$(rig_probe wait class:TapwellHookHost 20000) || { rig_log "hook host did not start"; exit 1; }
dbl=$(rig_probe wait class:TapwellTargetDbl 20000) || exit 1
plain=$(rig_probe wait class:TapwellTargetPlain 20000) || exit 1

count() { rig_probe text "$host" | awk '{print $2}'; }
# The count after an action has settled: the host's title follows within 20 ms.
settled() { sleep 0.4; count; }
expect_count() {  # description expected
    local got
    got=$(wait_for_output "$2" 3000 count)
    sleep 0.3
    check_eq "$1" "$2" "$(count)"
}
read -r _ wtop _ _ cl ct cr cb <<<"$(rig_probe rect "$dbl")"
read -r _ _ _ _ pl pt pr pb <<<"$(rig_probe rect "$plain")"
cx=$(((cl + cr) / 2)); cy=$(((ct + cb) / 2))
px=$(((pl + pr) / 2)); py=$(((pt + pb) / 2))
title_y=$(((wtop + ct) / 2 + 1))
rig_log "client of 'target dbl' centre $cx,$cy; title bar at y $title_y"

mouse_move "$cx" "$cy"
expect_count "no count before the first press" 0
mouse_click "$cx" "$cy" 1
expect_count "left press in a client area counts 1" 1
mouse_click "$cx" "$cy" 3
expect_count "right press in a client area counts 1" 2
mouse_click "$cx" "$cy" 2
expect_count "middle press in a client area counts 1" 3

mouse_click "$((cx - 60))" "$title_y" 1
expect_count "left press on a title bar counts 1" 4
mouse_click "$((cx - 60))" "$title_y" 2
expect_count "middle press on a title bar counts 1" 5
mouse_click "$((cx - 60))" "$title_y" 3
expect_count "right press on a title bar counts 1" 6
xdotool key Escape  # the window menu that the right press opened
sleep 0.3

before=$(rig_probe text "$dbl"); 
xdotool mousemove "$((cx + 20))" "$cy" click --repeat 2 --delay 80 1
expect_count "double click in a window that asks for double clicks counts 2" 8
check "that window received a double-click message" \
    test "$(rig_probe text "$dbl" | sed 's/.*dbl=//')" -gt "$(sed 's/.*dbl=//' <<<"$before")"
xdotool mousemove "$px" "$py" click --repeat 2 --delay 80 1
expect_count "double click in a window without double clicks counts 2" 10
check_eq "that window received two button-down messages" "target plain down=2 dbl=0" \
    "$(rig_probe text "$plain")"

xdotool mousemove "$cx" "$cy" mousedown 1
expect_count "a press held down counts once" 11
xdotool mouseup 1
check_eq "releasing the button counts nothing" 11 "$(settled)"
for i in $(seq 1 20); do xdotool mousemove "$((cx - 100 + i * 10))" "$((cy + i))"; done
check_eq "mouse moves count nothing" 11 "$(settled)"
xdotool click 4 click 4 click 5 click 5
check_eq "the wheel counts nothing" 11 "$(settled)"

# Remove and install again: exactly one hook is left, so a press still counts once.
rig_probe post "$host" 0x8001 0 0 >/dev/null
rig_probe post "$host" 0x8002 0 0 >/dev/null
sleep 0.3
mouse_click "$cx" "$cy" 1
expect_count "after TapwellReset then TapwellInit a press counts exactly 1" 12

rig_probe post "$host" 0x8001 0 0 >/dev/null
sleep 0.3
mouse_click "$cx" "$cy" 1
mouse_click "$cx" "$cy" 3
check_eq "after TapwellReset alone presses count nothing" 12 "$(settled)"
