#!/usr/bin/env bash
# Builds the benchmarks against the optimised libraries and runs them; each
# prints its figures with their goals. Timings mean something only on a quiet
# core: each benchmark runs pinned to one CPU (AMBERVAULT_BENCH_CPU, default 0)
# when taskset is there.
#
#   tools/bench.sh [bench_name...]
#
# No name runs every benchmark of tests/bench. The build folder is
# AMBERVAULT_OPTIMISED_DIR when set, else the one ./run.sh builds. Under
# link-time optimisation the benchmarks are one program, linked once, whose
# first argument names the benchmark.
#
# bench_projectfile runs at its size and, to show whether opening, saving and
# memory stay linear, at an eighth and at twice it (16 times the eighth; the
# file's 16-bit record numbers hold no more).
set -euo pipefail
optimised_dir=${AMBERVAULT_OPTIMISED_DIR:-}
AMBERVAULT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$AMBERVAULT_ROOT/cmake/deps.sh"
[ -n "$optimised_dir" ] && AMBERVAULT_OPTIMISED_DIR=$(mkdir -p "$optimised_dir" && cd "$optimised_dir" && pwd)

benches=("$@")
if [ ${#benches[@]} -eq 0 ]; then
    for source in "$AMBERVAULT_ROOT"/tests/bench/bench_*.cpp; do
        name=$(basename "$source" .cpp)
        benches+=("$name")
    done
fi

ambervault_install_deps
ambervault_configure_and_build "$AMBERVAULT_OPTIMISED_DIR" Release ambervault_bench

programs="$AMBERVAULT_OPTIMISED_DIR/tests/bench"
pin=()
command -v taskset >/dev/null && pin=(taskset -c "${AMBERVAULT_BENCH_CPU:-0}")
status=0
for bench in "${benches[@]}"; do
    command=("$programs/$bench")
    [ -x "$programs/ambervault_benchmarks" ] && command=("$programs/ambervault_benchmarks" "$bench")
    [ "$bench" = bench_projectfile ] && command+=(12.5 100 200)
    echo "== $bench"
    "${pin[@]}" "${command[@]}" || status=1
done
exit $status
