#!/bin/bash
# The program group's DDE conversation on a real desktop, where Wine's shell answers
# "PROGMAN" too: the unit tests' own server takes the conversation and receives the nine
# creation commands and the removal command; the shell receives none of them.
. "$(dirname "$0")/rig.sh"
rig_start install_group_dde

tests="$TAPWELL_BUILD/tests/unit/setup_tests.exe"
out=$(cd / && wine "$tests" --gtest_filter='ProgramGroupTest.*' 2>>"$RIG_DIR/wine.log" \
    </dev/null | tr -d '\r'; exit "${PIPESTATUS[0]}")
rc=$?
printf '%s\n' "$out" >"$RIG_ARTIFACTS/gtest.log"
check_eq "the DDE cases of the unit tests pass on the rig's display" 0 "$rc"
ran_all() { ! grep -q SKIPPED <<<"$out" && grep -q "PASSED.* 4 tests" <<<"$out"; }
check "they ran rather than skipped" ran_all
programs=$(find "$WINEPREFIX/drive_c/users" -path '*Start Menu/Programs/Tapwell' 2>/dev/null)
check_eq "Wine's shell made no group: the test's server had every command" "" "$programs"
