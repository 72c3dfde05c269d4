#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test, including the print tests
# against a local CUPS scheduler.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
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
