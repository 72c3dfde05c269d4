#!/usr/bin/env bash
# Installs what is needed, checks the layering of the source folders, builds everything and runs
# every test, including the print tests against a local CUPS scheduler; then builds the program
# without CUPS and runs its tests; then the Windows build, its tests under Wine and its installer
# (scripts/build-windows.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/check-layers.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release"

# The scheduler is stopped afterwards only if this run started it.
export RIVO_CUPS_STATE
RIVO_CUPS_STATE=$(mktemp -d)
"$root/scripts/cups-test-server.sh" start
trap '"$root/scripts/cups-test-server.sh" stop; rm -rf "$RIVO_CUPS_STATE"' EXIT
export RIVO_REQUIRE_CUPS=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build/release" --output-on-failure --timeout 300

# The build without CUPS: printers, paper sizes and jobs through Qt's print support alone, its
# queues those of the same scheduler as Qt sees them. The tests of CUPS's own parts skip there.
started=$SECONDS
cmake --preset nocups -S "$root" >/dev/null
cmake --build "$root/build/nocups"
ctest --test-dir "$root/build/nocups" --output-on-failure --timeout 300
echo "Build and tests without CUPS: $((SECONDS - started)) s"

# The Windows build: the first run also builds Qt for MinGW, later runs take it from the cache.
started=$SECONDS
"$root/scripts/build-windows.sh"
echo "Windows build, tests and installer: $((SECONDS - started)) s"
