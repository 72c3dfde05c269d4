#!/usr/bin/env bash
# Installs everything the program and its tests need on Debian 12, without asking anything.
set -euo pipefail

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-translations-l10n libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-ipafont fonts-ipaexfont fonts-dejavu-core
    cups printer-driver-cups-pdf libcups2-dev
    xvfb xauth libx11-dev xdotool xclip imagemagick poppler-utils
    clang libclang-rt-14-dev
    # The Debian package: dpkg-shlibdeps and file for CPack, the icon's renderer, the validators.
    dpkg-dev file librsvg2-bin desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" </dev/null
fi
