#!/bin/bash
# Installs what building and testing Tapwell needs on Debian 12, when it is missing:
# the i386 architecture, the mingw-w64 i686 compilers, Wine (32-bit), Xvfb, xdotool,
# CMake, GoogleTest's sources, Wine's fonts and the image tools the tests use.
set -eu
packages=(wine wine32:i386 wine64 xvfb xdotool x11-utils fonts-wine imagemagick
    g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
    cmake make googletest python3 gcc-multilib procps util-linux)
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
i386=yes
dpkg --print-foreign-architectures | grep -qx i386 || i386=no
if [ ${#missing[@]} -eq 0 ] && [ "$i386" = yes ]; then
    exit 0
fi
echo "installing: ${missing[*]}"
[ "$i386" = yes ] || as_root dpkg --add-architecture i386
as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    "${missing[@]}" </dev/null
