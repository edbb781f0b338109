#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in their own build folder, writes each target's
# seed corpus with the program's own writers and fuzzes the targets side by
# side, one per CPU, for the given time. Inputs that crash are saved under
# tests/fuzz/crashes/<target>/, where the normal test run replays them.
#
#   tools/fuzz.sh [--time SECONDS] [--cores LIST] [--build DIR] [TARGET...]
#
#   --time SECONDS  how long each target runs (default 300)
#   --cores LIST    the CPUs to use, one target at a time on each (default: all)
#   --build DIR     the build folder (default build-fuzz)
#   TARGET          the targets to run (default: all of them)
#
# AMBERVAULT_FUZZ_SKIP=Name,Name leaves out entries of a family target (the
# record, I/O or module class names) whose finding is still open.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=300 cores="" build="$root/build-fuzz" targets=()
while [ $# -gt 0 ]; do
    case $1 in
        --time) seconds=$2; shift 2 ;;
        --cores) cores=$2; shift 2 ;;
        --build) build=$2; shift 2 ;;
        -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
        -*) echo "unknown argument: $1" >&2; exit 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done

# clang and its fuzzer runtime, here only: the normal build needs neither.
need=()
command -v clang++ >/dev/null || need+=(clang)
clang_major=$( (clang++ --version 2>/dev/null || true) | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
fuzzer_lib=$( (clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null || true) )
if [ ! -f "$fuzzer_lib" ] && ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
    need+=("libclang-rt-${clang_major:-14}-dev")
fi
if [ ${#need[@]} -gt 0 ]; then
    echo "Installing: ${need[*]}"
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${need[@]}"
fi

if [ -n "$cores" ]; then
    cpus=($(echo "$cores" | tr ',' '\n' | awk -F- 'NF==2{for(i=$1;i<=$2;i++)print i;next}{print}'))
else
    cpus=($(seq 0 $(($(nproc) - 1))))
fi
pin() { taskset -c "$1" "${@:2}"; }
all_cpus=$(IFS=,; echo "${cpus[*]}")

CC=clang CXX=clang++ pin "$all_cpus" cmake -S "$root" -B "$build" -G Ninja -DAMBERVAULT_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
[ ${#targets[@]} -gt 0 ] || targets=($(sed -n 's/^set(AMBERVAULT_FUZZ_TARGETS \(.*\))$/\1/p' \
    "$root/tests/fuzz/CMakeLists.txt"))
pin "$all_cpus" cmake --build "$build" --parallel "${#cpus[@]}" \
    --target fuzz_replay $(printf 'fuzz_%s ' "${targets[@]}")

bin=$(dirname "$(find "$build" -name fuzz_replay -type f -perm -u+x | head -1)")
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:allocator_may_return_null=0"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

pids=() logs=()
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    cpu=${cpus[$((i % ${#cpus[@]}))]}
    corpus="$build/corpus/$target"
    crashes="$root/tests/fuzz/crashes/$target"
    mkdir -p "$corpus" "$crashes"
    "$bin/fuzz_replay" "$target" --write-seeds "$corpus" >/dev/null
    log="$build/fuzz-$target.log"
    logs+=("$log")
    # A crash ends the target's run; its input lands in the crash folder.
    pin "$cpu" "$bin/fuzz_$target" -max_total_time="$seconds" -malloc_limit_mb=512 -rss_limit_mb=2048 \
        -timeout=10 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" >"$log" 2>&1 &
    pids+=($!)
    echo "fuzzing $target on CPU $cpu for ${seconds}s (log: $log)"
done

failed=0
for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "${logs[$i]}" | tail -1)
        echo "${targets[$i]}: clean, ${runs:-?} inputs"
    else
        failed=1
        echo "${targets[$i]}: FOUND A DEFECT, see ${logs[$i]}"
        grep -E "ERROR|SUMMARY|fuzz target|runtime error" "${logs[$i]}" | head -5 || true
    fi
done
[ $failed -eq 0 ] || echo "Saved inputs under tests/fuzz/crashes/ are replayed by ctest; fix the defect, keep the input."
exit $failed
