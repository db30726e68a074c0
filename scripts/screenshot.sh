#!/usr/bin/env bash
# Takes docs/screenshot.png for the README: the real window on a virtual X
# display (Xvfb, xcb platform) after typing 1 3 9 8 32 74 and pressing Számol.
#
#   scripts/screenshot.sh [BUILD_DIR]     (default: the build of the default preset)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/default}
if [[ $# -eq 0 ]]; then
  cmake --preset default >/dev/null
fi
cmake --build "$build" --target szamsor_screenshot

mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 800x600x24 -dpi 96" \
  "$build/tests/szamsor_screenshot" docs/screenshot.png
echo "Wrote docs/screenshot.png"
