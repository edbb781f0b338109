#!/usr/bin/env bash
# Measures what a cold build costs: clones the committed tree into a fresh folder,
# configures and builds it with ccache off, runs every test, and prints wall time,
# CPU time (user + sys) and the number of compile and link steps.
#
#   tools/build-cost.sh [--cores LIST] [--rev REV] [--no-tests] [--keep]
#
#   --cores LIST  run on these CPUs only (taskset list, e.g. 0,1 for a 2-core machine)
#   --rev REV     the commit to measure (default HEAD)
#   --no-tests    build only
#   --keep        keep the clone (its path is printed)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cores="" rev=HEAD run_tests=1 keep=0
while [ $# -gt 0 ]; do
    case $1 in
        --cores) cores=$2; shift 2 ;;
        --rev) rev=$2; shift 2 ;;
        --no-tests) run_tests=0; shift ;;
        --keep) keep=1; shift ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done

work=$(mktemp -d "${TMPDIR:-/tmp}/ambervault-cost.XXXXXX")
[ $keep -eq 1 ] || trap 'rm -rf "$work"' EXIT
git clone -q --no-local "$root" "$work/src"
git -C "$work/src" checkout -q "$rev"

pin=()
if [ -n "$cores" ]; then
    pin=(taskset -c "$cores")
    jobs=$(echo "$cores" | tr ',' '\n' | awk -F- 'NF==2{n+=$2-$1+1;next}{n++}END{print n}')
else
    jobs=$(nproc)
fi

export CCACHE_DISABLE=1
to_seconds() { # bash `times` form 1m2.345s -> 62.345
    echo "$1" | awk -F'[ms]' '{print $1*60+$2}'
}

cd "$work/src"
start=$(date +%s.%N)
# The compiler ./test.sh picks for a new folder.
AMBERVAULT_ROOT=$PWD
source cmake/deps.sh
read -r -a compiler <<<"$(ambervault_quick_compiler)"
"${pin[@]}" cmake -S . -B build -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER= "${compiler[@]}" >/dev/null
"${pin[@]}" cmake --build build --parallel "$jobs" >"$work/build.log" 2>&1 || { tail -50 "$work/build.log"; exit 1; }
built=$(date +%s.%N)
times >"$work/times"; read -r cu_build cs_build < <(tail -1 "$work/times")
if [ $run_tests -eq 1 ]; then
    (cd build && "${pin[@]}" ctest --parallel "$((2 * jobs))" >"$work/test.log" 2>&1) || { tail -50 "$work/test.log"; echo "tests failed" >&2; }
fi
done_at=$(date +%s.%N)
times >"$work/times"; read -r cu_all cs_all < <(tail -1 "$work/times")

compiles=$(awk 'NR>1 && $4 ~ /\.(o|gch|pch)$/' build/.ninja_log | wc -l)
links=$(awk 'NR>1 && $4 !~ /\.(o|gch|pch|a|h|cpp|qm|stamp|rcc)$/ && $4 !~ /(^|\/)(CMakeFiles|\.)/' build/.ninja_log |
    while read -r _ _ _ out _; do [ -x "build/$out" ] && [ -f "build/$out" ] && echo "$out"; done | wc -l)
archives=$(awk 'NR>1 && $4 ~ /\.a$/' build/.ninja_log | wc -l)
lines=$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' | xargs cat | wc -l)

cpu_build=$(awk -v u="$(to_seconds "$cu_build")" -v s="$(to_seconds "$cs_build")" 'BEGIN{printf "%.0f", u+s}')
cpu_all=$(awk -v u="$(to_seconds "$cu_all")" -v s="$(to_seconds "$cs_all")" 'BEGIN{printf "%.0f", u+s}')
printf 'commit        %s\n' "$(git rev-parse --short HEAD)"
printf 'jobs          %s%s\n' "$jobs" "${cores:+ (cpus $cores)}"
printf 'build wall    %.0f s\n' "$(echo "$built - $start" | bc)"
printf 'build cpu     %s s\n' "$cpu_build"
if [ $run_tests -eq 1 ]; then
    printf 'total wall    %.0f s (build and tests)\n' "$(echo "$done_at - $start" | bc)"
    printf 'total cpu     %s s\n' "$cpu_all"
    printf 'tests         %s\n' "$(grep -E 'tests passed|tests failed' "$work/test.log" | tail -1)"
fi
printf 'compile steps %s\n' "$compiles"
printf 'link steps    %s (+ %s archives)\n' "$links" "$archives"
printf 'source lines  %s (cpu per 1000 lines: %.1f s)\n' "$lines" "$(echo "$cpu_build * 1000 / $lines" | bc -l)"
[ $keep -eq 0 ] || echo "clone kept in $work/src"
