# Shell functions shared by the test scripts: a throwaway 32-bit Wine prefix that keeps
# everything inside itself. Source this file; it runs nothing on its own.

# Environment for a prefix at $1: its own HOME, no menu entries, no Mono or Gecko prompts.
wine_env() {
    export WINEPREFIX="$1"
    export WINEARCH=win32
    export HOME="$1/home"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
    export DISPLAY="${DISPLAY:-}"
    mkdir -p "$HOME"
}

# Creates a new prefix at $1 (after wine_env "$1"): boot, then turn the links that Wine
# makes to $HOME's folders into real directories, so nothing lands outside the prefix.
make_prefix() {
    local prefix="$1"
    rm -rf "$prefix"
    mkdir -p "$prefix/home"
    (cd / && wineboot -i) >/dev/null 2>&1
    wineserver -w
    local user
    for user in "$prefix"/drive_c/users/*; do
        [ -d "$user" ] || continue
        find "$user" -maxdepth 2 -type l | while read -r link; do
            rm -f "$link"
            mkdir -p "$link"
        done
    done
}

# Copies Wine's own fonts into the prefix, for the real "MS Sans Serif", Tahoma and Marlett.
copy_fonts() {
    mkdir -p "$1/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/* "$1/drive_c/windows/Fonts/" 2>/dev/null || true
}
