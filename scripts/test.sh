#!/usr/bin/env bash
# Installs what is needed, then configures, builds and runs every test: once
# with the native real type and the window, once with the portable real type.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

for preset in default portable; do
  echo "== $preset: configure, build, test"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
