#!/bin/bash
# The hook library as built: size, export table, imports and the shared section.
set -u
dll="${TAPWELL_HOOKLIB:?}"
failures=0
check_eq() {
    if [ "$2" = "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected '$2', got '$3'"; failures=$((failures + 1)); fi
}
dump=$("$TAPWELL_OBJDUMP" -p "$dll")
size=$(stat -c %s "$dll")
check_eq "a 32-bit image" "pei-i386" "$("$TAPWELL_OBJDUMP" -f "$dll" | sed -n 's/.*file format //p')"
check_eq "smaller than 8 KB" yes "$([ "$size" -lt 8192 ] && echo yes || echo "no: $size")"
echo "     size: $size bytes"
check_eq "export module name" "TAPWELL.dll" "$(sed -n 's/^Name[[:space:]]*[0-9a-f]* //p' <<<"$dump")"
check_eq "ordinal base" 1 "$(sed -n 's/^Ordinal Base[[:space:]]*//p' <<<"$dump")"
exports=$(awk '/\[Ordinal\/Name Pointer\] Table/{on=1; next} on && /^\t\[/{print} on && /^$/{exit}' <<<"$dump" |
    sed 's/^[[:space:]]*\[ *\([0-9]*\)\] /\1 /')
check_eq "exports by name with ordinals 1 and 2" "$(printf '0 TapwellInit\n1 TapwellReset')" "$exports"
imports=$(awk '/DLL Name:/{dll=$3} /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z]/{print dll, $3}' <<<"$dump" | sort)
check_eq "imports exactly five functions" "$(printf 'KERNEL32.dll OpenEventA\nKERNEL32.dll SetEvent\nUSER32.dll CallNextHookEx\nUSER32.dll SetWindowsHookExA\nUSER32.dll UnhookWindowsHookEx' | sort)" "$imports"
# Section table straight from the headers: name and characteristics.
sections=$(python3 - "$dll" <<'PY'
import struct, sys
d = open(sys.argv[1], 'rb').read()
pe = struct.unpack_from('<I', d, 0x3c)[0]
count = struct.unpack_from('<H', d, pe + 6)[0]
optional = struct.unpack_from('<H', d, pe + 20)[0]
for i in range(count):
    o = pe + 24 + optional + 40 * i
    name = d[o:o + 8].rstrip(b'\0').decode()
    print(name, hex(struct.unpack_from('<I', d, o + 36)[0]), struct.unpack_from('<I', d, o + 8)[0])
PY
)
check_eq "section SHARDATA is shared, writable initialised data" "SHARDATA 0xd0000040 4" "$(grep '^SHARDATA ' <<<"$sections")"
check_eq "relocatable" yes "$(grep -q '^\.reloc ' <<<"$sections" && echo yes || echo no)"
check_eq "no runtime library imported" "" "$(grep -iE 'DLL Name: (msvcr|libgcc|libstdc|libwinpthread|ucrt|api-ms)' <<<"$dump")"
entry=$(sed -n 's/^AddressOfEntryPoint[[:space:]]*//p' <<<"$dump")
check_eq "has its own entry point" yes "$([ "$((16#$entry))" -ne 0 ] && echo yes || echo no)"
echo "$failures failed"
exit $((failures > 0))
