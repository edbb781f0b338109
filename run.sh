#!/usr/bin/env bash
# Installs what is missing, builds and starts Ambervault: ./run.sh [project.obx]
set -euo pipefail
AMBERVAULT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$AMBERVAULT_ROOT/cmake/deps.sh"

ambervault_install_deps
ambervault_configure_and_build "$AMBERVAULT_ROOT/build"
exec "$AMBERVAULT_ROOT/build/bin/ambervault" "$@"
