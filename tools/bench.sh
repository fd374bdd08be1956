#!/bin/bash
# Benchmark of click capture under Wine (prints figures; not a test): presses sent and
# counted at 20, 100 and 500 per second with the counting thread at normal and raised
# priority, the time from a synthetic press to its count, and the hook's cost per move.
set -u
top=$(cd "$(dirname "$0")/.." && pwd)
build="${TAPWELL_BUILD_DIR:-$top/build}"
"$top/tools/build.sh" >/dev/null || exit 1
export TAPWELL_BUILD="$build"
TAPWELL_BUILD="$build" bash "$top/tests/e2e/make_template.sh" >/dev/null || exit 1
export TAPWELL_PROBE="$build/tests/probe/probe.exe"
. "$top/tests/e2e/rig.sh"
rig_start bench

bin="$RIG_DIR/bin"
mkdir -p "$bin"
cp "$build/tests/bench/hook_bench.exe" "$build/hooklib/Tapwell.dll" \
    "$build/tests/e2e/click_target.exe" "$bin/"
rig_spawn "$bin/click_target.exe"
rig_probe wait class:TapwellTargetPlain 20000 >/dev/null || exit 1
bench() { (cd / && wine "$bin/hook_bench.exe" "$@" 2>>"$RIG_DIR/wine.log" </dev/null | tr -d '\r'); }

echo "Tapwell click capture under $(wine --version), $(nproc) cores"
for priority in normal above; do
    for rate in 20 100 500 1000 2000; do
        bench rate "$rate" 4 "$priority"
    done
    bench latency 300 "$priority"
done
bench movecost 4000

# The same through the X server: xdotool presses, counted by the hook host's thread.
cp "$build/tests/e2e/hook_host.exe" "$bin/"
rig_spawn "$bin/hook_host.exe"
host=$(rig_probe wait class:TapwellHookHost 20000) || exit 1
read -r _ _ _ _ cl ct cr cb <<<"$(rig_probe rect class:TapwellTargetPlain)"
xdotool mousemove $(((cl + cr) / 2)) $(((ct + cb) / 2))
for delay in 50 10 2; do
    presses=$((4000 / delay))
    before=$(rig_probe text "$host" | awk '{print $2}')
    start=$(date +%s%N)
    xdotool click --repeat "$presses" --delay "$delay" 1
    ms=$((($(date +%s%N) - start) / 1000000))
    sleep 1
    after=$(rig_probe text "$host" | awk '{print $2}')
    echo "X server presses every $delay ms: sent $presses in $ms ms ($((presses * 1000 / ms))/s), counted $((after - before))"
done
echo "hook library: $(stat -c %s "$build/hooklib/Tapwell.dll") bytes"
