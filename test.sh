#!/usr/bin/env bash
# Installs what is missing, builds Ambervault and runs every test.
set -euo pipefail
AMBERVAULT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$AMBERVAULT_ROOT/cmake/deps.sh"

ambervault_install_deps
ambervault_configure_and_build "$AMBERVAULT_ROOT/build"
cd "$AMBERVAULT_ROOT/build"
# Two tests per CPU: many wait on their fake peers' answers and the program's
# deadlines, and a second test uses the processor meanwhile.
ctest --output-on-failure --parallel "$((2 * $(nproc)))"
