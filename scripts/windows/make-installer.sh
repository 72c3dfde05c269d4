#!/usr/bin/env bash
# Puts the Windows programs together with what they need (the DLLs they import, Qt's plugins,
# the IPA fonts, the guide and the licences) and builds the installer with NSIS:
# <build>/rivo-lbl-post-<version>-setup.exe.
# Usage: make-installer.sh <build folder> <Qt for MinGW>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
qt=$2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$build/installer-stage
rm -rf "$stage"
# The programs' folder as on Linux: the guide in ../share/rivo-lbl-post.
bin=$stage/bin
mkdir -p "$bin"/{platforms,styles,fonts,translations} "$stage/licenses"

cp "$build/app/rivo_lbl_post.exe" "$build"/cli/rivo-*.exe "$bin/"
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$bin/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$bin/styles/"

# The DLLs the programs and plugins import, found in Qt's and the compiler's folders, and theirs
# in turn: only what is used. The system's own DLLs are found in neither.
dll_folders=("$qt/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
    "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
pending=$(find "$bin" -name '*.exe' -o -name '*.dll')
while [ -n "$pending" ]; do
    next=
    for file in $pending; do
        for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
            [ -e "$bin/$dll" ] && continue
            for folder in "${dll_folders[@]}"; do
                if [ -e "$folder/$dll" ]; then
                    cp "$folder/$dll" "$bin/"
                    next="$next $bin/$dll"
                    break
                fi
            done
        done
    done
    pending=$next
done

# Qt looks for its plugins and translations beside the programs.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$bin/qt.conf"
cp /usr/share/qt6/translations/qtbase_ja.qm "$bin/translations/"
# The IPA fonts the build gathered beside its programs (cmake/RivoWindows.cmake).
cp "$build"/fonts/*.ttf "$bin/fonts/"
mkdir -p "$stage/share/rivo-lbl-post"
cp -r "$root/docs/ja" "$stage/share/rivo-lbl-post/guide"

cp "$root/LICENSE" "$stage/licenses/rivo-lbl-post-MIT.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/Qt-GPL-3.txt"
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
cat >"$stage/licenses/Qt-source.txt" <<TEXT
Qt ${qt_version%%+*} (Qt Core, Gui, Widgets, Print Support) is used under the GNU Lesser General
Public License version 3 (Qt-LGPL-3.txt, which supplements Qt-GPL-3.txt). Its DLLs are built
unchanged from Debian's source package qt6-base ${qt_version}:
https://deb.debian.org/debian/pool/main/q/qt6-base/
and the same source is at https://download.qt.io/archive/qt/ . The DLLs may be replaced by
other builds of the same Qt version.
TEXT
cp /usr/share/doc/fonts-ipafont-gothic/copyright "$stage/licenses/IPA-Font-License.txt"
cp "$root/data/README.md" "$stage/licenses/postal-data.md"

# Windows reads text files with CR LF.
for text in "$stage"/licenses/*; do
    sed -i 's/\r\?$/\r/' "$text"
done

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" \
    -DOUTFILE="$build/rivo-lbl-post-$version-setup.exe" "$root/packaging/windows/rivo-lbl-post.nsi"
echo "$build/rivo-lbl-post-$version-setup.exe"
