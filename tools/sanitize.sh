#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer (GCC)
# in its own build folder and runs them. Any report fails the run: leaks
# included, except those tools/lsan.supp names as the framework's own.
#
#   tools/sanitize.sh [--cores LIST] [--build DIR] [-- CTEST ARGUMENTS...]
#
#   --cores LIST  run on these CPUs only (taskset list, e.g. 2-7)
#   --build DIR   the build folder (default build-sanitize)
#   after --       passed to ctest, e.g. -- -R TestQBaseIo
#
# The sanitizers slow the programs several times over: the tests' CTest
# timeouts are scaled by AMBERVAULT_TEST_TIMEOUT_SCALE (default 10) here only.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
timeout_scale=${AMBERVAULT_TEST_TIMEOUT_SCALE:-10}
cores="" build="$root/build-sanitize" ctest_args=()
while [ $# -gt 0 ]; do
    case $1 in
        --cores) cores=$2; shift 2 ;;
        --build) build=$(realpath -m "$2"); shift 2 ;;
        --) shift; ctest_args=("$@"); break ;;
        -h|--help) sed -n '2,15p' "$0"; exit 0 ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done

pin=()
jobs=$(nproc)
if [ -n "$cores" ]; then
    pin=(taskset -c "$cores")
    jobs=$(echo "$cores" | tr ',' '\n' | awk -F- 'NF==2{n+=$2-$1+1;next}{n++}END{print n}')
fi

AMBERVAULT_ROOT=$root
source "$root/cmake/deps.sh"
ambervault_install_deps

# Full stacks for allocations, so the suppressions can see the framework frames.
# Exported before the build: the system-image generator runs under them there.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_init_order=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
"${pin[@]}" cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 -g $sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
    -DAMBERVAULT_TEST_TIMEOUT_SCALE="$timeout_scale" >/dev/null
"${pin[@]}" cmake --build "$build" --parallel "$jobs"

cd "$build"
"${pin[@]}" ctest --output-on-failure --parallel "$jobs" "${ctest_args[@]}"
