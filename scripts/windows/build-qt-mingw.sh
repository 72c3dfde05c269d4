#!/usr/bin/env bash
# Builds Qt for MinGW from Debian's own qt6-base source (the Qt version Debian 12 ships, whose
# moc, rcc and uic the cross build uses) and installs it into the folder given.
# Usage: build-qt-mingw.sh <install folder> <work folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
install_dir=$1
work=$2
jobs=${RIVO_QT_JOBS:-$(nproc)}

# Debian's source through a deb-src line of our own, leaving the machine's apt sources alone.
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/src"
echo "deb-src http://deb.debian.org/debian bookworm main" >"$work/apt/sources.list"
apt_own=(-o "Dir::Etc::sourcelist=$work/apt/sources.list" -o Dir::Etc::sourceparts=/nonexistent
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::Archives=$work/apt/archives"
    -o APT::Sandbox::User=root)
apt-get "${apt_own[@]}" -qq update </dev/null
# The version of the host tools, so that moc's output and Qt's headers agree.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
(cd "$work/src" && apt-get "${apt_own[@]}" -qq source --download-only "qt6-base=$version" </dev/null)
upstream=${version%-*}
tar -xf "$work/src/qt6-base_${upstream}.orig.tar.xz" -C "$work/src"
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' | head -n 1)

# The dfsg source lacks wintab.h, hence no tablet events; the Windows platform plugin of 6.4.2
# does not compile without OpenGL, which MinGW provides. The bundled third-party libraries stand
# in for the Linux system ones.
cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-mingw.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$install_dir" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DINPUT_openssl=no -DFEATURE_tabletevent=OFF \
    -DFEATURE_opengl_desktop=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF >"$work/configure.log"
nice -n 10 cmake --build "$work/build" --parallel "$jobs"
cmake --install "$work/build" >/dev/null
