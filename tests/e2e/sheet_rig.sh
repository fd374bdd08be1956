# Shared start of the sheet scenarios (sourced, not a scenario itself): the real tray
# program installed by copy under a directory with a blank, found through its tray icon.
. "$(dirname "${BASH_SOURCE[0]}")/rig.sh"

SHEET_CAPTION="Tapwell by Orbwright Software"
SHEET_PRODUCT_KEY='HKLM\Software\Orbwright Software\Tapwell'
SHEET_RUN_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
SHEET_DIR_WIN='C:\Tap Well'
SHEET_PROGRAM_WIN='C:\Tap Well\TW.exe'

# The probe's exit status alone.
sheet_probe_ok() { rig_probe "$@" >/dev/null; }
sheet_main_state() { sheet_probe_ok visible "$SHEET_MAIN" && echo visible || echo hidden; }
sheet_is_open() { sheet_probe_ok find "class:#32770/title:$SHEET_CAPTION" && echo open || echo closed; }

# Presets the counters of today (no rollover at start): pairs of value name and number.
sheet_preset() {
    local y m w d
    read -r y m w d <<<"$(date '+%Y %-m %w %-d')"
    rig_reg_add "$SHEET_PRODUCT_KEY" /v DateYear /t REG_DWORD /d "$y"
    rig_reg_add "$SHEET_PRODUCT_KEY" /v DateMonth /t REG_DWORD /d "$m"
    rig_reg_add "$SHEET_PRODUCT_KEY" /v DateWeek /t REG_DWORD /d "$w"
    rig_reg_add "$SHEET_PRODUCT_KEY" /v DateDay /t REG_DWORD /d "$d"
    while [ $# -ge 2 ]; do
        rig_reg_add "$SHEET_PRODUCT_KEY" /v "$1" /t REG_DWORD /d "$2"
        shift 2
    done
}

# A registry number as decimal (wine reg prints 0x...).
sheet_reg_number() { local v; v=$(rig_reg_query "$SHEET_PRODUCT_KEY" "$1") || return 1; v=${v##* }; printf '%d\n' "$v"; }

sheet_start_program() {
    : "${TAPWELL_PROGRAM:?the tray program is not built}"
    mkdir -p "$WINEPREFIX/drive_c/Tap Well"
    cp "$TAPWELL_PROGRAM" "$WINEPREFIX/drive_c/Tap Well/TW.exe"
    cp "$TAPWELL_HOOKLIB" "$WINEPREFIX/drive_c/Tap Well/"
    rig_spawn "$SHEET_PROGRAM_WIN" -Auto
    SHEET_MAIN=$(rig_probe wait class:Orbwright-Tapwell 30000)
    [ -n "$SHEET_MAIN" ] || { rig_log "no main window"; exit 1; }
}

# The tray icon's centre "x y", waiting for the icon to show.
sheet_find_tray_icon() {
    local i
    for i in $(seq 50); do tray_icon_position && return 0; sleep 0.2; done
    return 1
}

# Clicks the tray icon for real and waits for the sheet; SHEET holds its window.
sheet_open_by_tray() {
    local x y
    read -r x y <<<"$(sheet_find_tray_icon)" || return 1
    [ -n "$x" ] || { rig_log "no tray icon found"; return 1; }
    mouse_click "$x" "$y" 1
    SHEET=$(rig_probe wait "class:#32770/title:$SHEET_CAPTION" 15000)
    [ -n "$SHEET" ]
}
sheet_click_tray() {
    local x y
    read -r x y <<<"$(sheet_find_tray_icon)"
    mouse_click "$x" "$y" 1
}

# The page of the sheet whose caption (tab text) is $1.
sheet_page() { rig_probe children "$SHEET" | awk -v t="$1" '$3 == "#32770" && substr($0, index($0, $9)) == t {print $1; exit}'; }
# The handle of control $2 on page $1.
sheet_control() { rig_probe children "$1" | awk -v id="$2" '$2 == id {print $1; exit}'; }
# Text of control $2 on page $1.
sheet_item() { rig_probe item "$1" "$2"; }
# The buttons that belong to the sheet itself (not to a page) and are visible: "id text".
sheet_visible_buttons() {
    local all pages inner
    all=$(rig_probe children "$SHEET")
    inner=$(for p in $(awk '$3 == "#32770" {print $1}' <<<"$all"); do rig_probe children "$p"; done)
    awk 'NR == FNR {skip[$1] = 1; next} !skip[$1] && $3 == "Button" && $4 == 1 {
        print $2, substr($0, index($0, $9))}' <(printf '%s\n' "$inner") <(printf '%s\n' "$all")
}
# Where CenterOnScreen puts a window of the sheet's size on this screen: "left top".
sheet_expected_position() {
    local l t r b
    read -r l t r b _ <<<"$(rig_probe rect "$SHEET")"
    local x=$((RIG_SCREEN_W / 2 - (r - l) / 2)) y=$((RIG_SCREEN_H / 2 - (b - t) / 2))
    [ "$x" -lt 0 ] && x=0
    [ "$y" -lt 0 ] && y=0
    printf '%s %s\n' "$x" "$y"
}
sheet_position() { rig_probe rect "$SHEET" | awk '{print $1, $2}'; }

# Counts of text colours inside a control's rectangle on the screen now:
# "red=N green=N black=N" for RGB(128,0,0), RGB(0,128,0) and black.
sheet_text_colours() {
    local l t r b shot="$RIG_DIR/colours.ppm"
    read -r l t r b _ <<<"$(rig_probe rect "$1")"
    import -window root -display "$DISPLAY" -depth 8 -crop "$((r - l))x$((b - t))+$l+$t" \
        "ppm:$shot" 2>/dev/null || return 1
    python3 - "$shot" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace():
        pos += 1
    start = pos
    while not data[pos:pos + 1].isspace():
        pos += 1
    fields.append(data[start:pos])
pos += 1
pixels = [data[i:i + 3] for i in range(pos, len(data) - 2, 3)]
count = lambda c: sum(1 for p in pixels if p == bytes(c))
print("red=%d green=%d black=%d" % (count((128, 0, 0)), count((0, 128, 0)), count((0, 0, 0))))
PY
}
# "red", "green", "black" or "mixed"/"none": the one text colour present.
sheet_text_colour() {
    local red green black
    read -r red green black <<<"$(sheet_text_colours "$1" | sed 's/[a-z]*=//g')"
    local kinds=0 name=none
    [ "$red" -gt 0 ] && kinds=$((kinds + 1)) && name=red
    [ "$green" -gt 0 ] && kinds=$((kinds + 1)) && name=green
    [ "$black" -gt 0 ] && kinds=$((kinds + 1)) && name=black
    [ "$kinds" -gt 1 ] && name=mixed
    printf '%s\n' "$name"
}
# Seconds of a clock text hh:mm:ss.
sheet_seconds() { awk -F: '{print $1 * 3600 + $2 * 60 + $3}' <<<"$1"; }
