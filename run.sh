#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it:
# ./run.sh [project.obx]
set -euo pipefail
AMBERVAULT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$AMBERVAULT_ROOT/cmake/deps.sh"

ambervault_install_deps
ambervault_configure_and_build "$AMBERVAULT_OPTIMISED_DIR" Release ambervault
exec "$AMBERVAULT_OPTIMISED_DIR/bin/ambervault" "$@"
