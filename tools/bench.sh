#!/usr/bin/env bash
# Builds the benchmarks against the optimised library (in the folder ./run.sh
# builds) and runs them; each prints its figures with their goals. Timings mean
# something only on a quiet core: each benchmark runs pinned to one CPU
# (AMBERVAULT_BENCH_CPU, default 0) when taskset is there.
#
#   tools/bench.sh [bench_name...]
#
# bench_projectfile runs at its size and, to show whether opening, saving and
# memory stay linear, at an eighth and at twice it (16 times the eighth; the
# file's 16-bit record numbers hold no more).
set -euo pipefail
AMBERVAULT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$AMBERVAULT_ROOT/cmake/deps.sh"

benches=("$@")
[ ${#benches[@]} -eq 0 ] && benches=(bench_statuspush bench_projectfile bench_taskmanager)

ambervault_install_deps
ambervault_configure_and_build "$AMBERVAULT_OPTIMISED_DIR" Release "${benches[@]}"

pin=()
command -v taskset >/dev/null && pin=(taskset -c "${AMBERVAULT_BENCH_CPU:-0}")
status=0
for bench in "${benches[@]}"; do
    arguments=()
    [ "$bench" = bench_projectfile ] && arguments=(12.5 100 200)
    echo "== $bench"
    "${pin[@]}" "$AMBERVAULT_OPTIMISED_DIR/tests/bench/$bench" "${arguments[@]}" || status=1
done
exit $status
