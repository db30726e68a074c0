#!/usr/bin/env bash
# Installs what is needed, then configures, builds and runs every test:
#  - default:  the native real type and the window (unit, window and
#              packaging tests);
#  - portable: the software real type, without the window;
#  - sanitize: everything again under AddressSanitizer and
#              UndefinedBehaviorSanitizer;
#  - fuzz:     each fuzz target for a short, bounded time;
# and last the static checks (clang-format, clang-tidy, cppcheck).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh test

for preset in default portable sanitize fuzz; do
  echo "== $preset: configure, build, test"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

echo "== static checks"
scripts/lint.sh
