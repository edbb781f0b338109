#!/usr/bin/env bash
# Renders the main window and every registered window offscreen into PNG
# files, from a generated project, with settings kept in a temporary folder.
# Usage: tools/screenshots.sh [output folder]   (default: build/screenshots)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
out=$(realpath -m "${1:-$build/screenshots}")

cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target ambervault_screenshots
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/tests/tools/ambervault_screenshots" "$out"
