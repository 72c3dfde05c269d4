#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it in the current directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target rivo_lbl_post
exec "$root/build/release/app/rivo_lbl_post"
