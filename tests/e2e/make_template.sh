#!/bin/bash
# Builds the prefix that every scenario copies: 32-bit, Wine's virtual desktop as the
# default (taskbar, tray, Wine-drawn frames), Wine's fonts, nothing linked to $HOME.
set -eu
. "$(dirname "$0")/../wine-prefix.sh"
template="$TAPWELL_BUILD/wine/e2e-template"
mkdir -p "$(dirname "$template")"
exec 9>"$template.lock"
flock 9
stamp="$template/.tapwell-template-1"
[ -f "$stamp" ] && exit 0
wine_env "$template"
unset DISPLAY
make_prefix "$template"
copy_fonts "$template"
cd /
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
wineserver -k 2>/dev/null || true
wineserver -w
touch "$stamp"
echo "template prefix ready: $template"
