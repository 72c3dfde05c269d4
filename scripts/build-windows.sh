#!/usr/bin/env bash
# Builds the programs for 64-bit Windows on Debian 12 with MinGW, runs their tests under Wine and
# builds the installer (build/windows/rivo-lbl-post-<version>-setup.exe). Asks nothing.
# Qt for MinGW is built once and kept in ${XDG_CACHE_HOME:-~/.cache}/rivo-qt-mingw, under a hash
# of its recipe, so that a changed recipe builds anew.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" windows

cache=${XDG_CACHE_HOME:-$HOME/.cache}/rivo-qt-mingw
mkdir -p "$cache"

# recipe_hash FILE...: the hash of the files, the compiler and the host Qt they build with.
recipe_hash() {
    { cat "$@"; x86_64-w64-mingw32-g++-posix --version; dpkg-query -W -f='${Version}' qt6-base-dev; } |
        sha256sum | cut -c1-16
}

# build_once FOLDER COMMAND...: runs the command to fill the folder unless an earlier run
# finished it; a run cut short is started again from nothing.
build_once() {
    local folder=$1
    shift
    [ -e "$folder/.complete" ] && return 0
    rm -rf "$folder" "$folder.work"
    mkdir -p "$folder.work"
    # Qt's build says much that is no news; the log stays beside the folder.
    if ! "$@" "$folder" "$folder.work" >"$folder.log" 2>&1; then
        tail -n 40 "$folder.log"
        echo "build-windows: building $folder failed; the whole log is $folder.log" >&2
        exit 1
    fi
    rm -rf "$folder.work"
    touch "$folder/.complete"
}

build_googletest() {
    cmake -S /usr/src/googletest -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-mingw.cmake" -DCMAKE_INSTALL_PREFIX="$1" >/dev/null
    cmake --build "$2"
    cmake --install "$2" >/dev/null
}

started=$SECONDS
qt=$cache/qt-$(recipe_hash "$root/scripts/windows/build-qt-mingw.sh" "$root/cmake/windows-mingw.cmake")
build_once "$qt" "$root/scripts/windows/build-qt-mingw.sh"
googletest=$cache/googletest-$(recipe_hash "$root/cmake/windows-mingw.cmake" /usr/src/googletest/CMakeLists.txt)
build_once "$googletest" build_googletest
echo "Qt and GoogleTest for MinGW: $((SECONDS - started)) s"

export RIVO_WINDOWS_PREFIXES="$qt:$googletest"
started=$SECONDS
cmake --preset windows -S "$root" >/dev/null
cmake --build "$root/build/windows"
echo "Windows build: $((SECONDS - started)) s"

# Every test but those of CUPS's own parts, which the build leaves out, as a Windows program;
# the window tests on the offscreen platform. Each test starts its own Wine process: side by
# side they take a fraction of the time.
started=$SECONDS
# Wine's spooler lists the local CUPS queues while a scheduler runs: the test queues, as Windows
# printers, for the print tests here and the installer's. Stopped afterwards only if started here.
export RIVO_CUPS_STATE
RIVO_CUPS_STATE=$(mktemp -d)
tests_prefix=$root/build/windows/wine-prefix
cleanup() {
    WINEPREFIX=$tests_prefix wineserver -k 2>/dev/null || true
    "$root/scripts/cups-test-server.sh" stop
    rm -rf "$RIVO_CUPS_STATE"
}
trap cleanup EXIT
"$root/scripts/cups-test-server.sh" start
"$root/build/windows/wine-run.sh" cmd /c exit  # the Wine prefix, made once before the tests
# One Wine server for the whole run: a program started while the last one's server shuts down
# fails to start.
export WINEPREFIX=$tests_prefix
# The prefix's first server has to be gone first: a persistent one is refused while it runs.
# Its first program starts Wine's own services, which live as long as the server and hold the
# output of the program that started them: started here, not by a test whose output CTest reads.
wineserver -w
wineserver -p
"$root/build/windows/wine-run.sh" cmd /c exit >/dev/null 2>&1
not_yet=$(grep -v '^#' "$root/tests/wine-known-failures.txt" | sed 's/[.]/[.]/g; s/[*]/.*/g' | paste -sd '|')
# The build has no CUPS, and Windows programs no virtual display of Xvfb: those tests skip.
env -u RIVO_REQUIRE_CUPS QT_QPA_PLATFORM=offscreen ctest --test-dir "$root/build/windows" \
    --output-on-failure --timeout 300 --parallel "$(nproc)" --exclude-regex "^($not_yet)(/.*)?\$"
# The transfer of the Windows build against the Linux one, on the generated order texts, by both
# readers: the same fields, byte for byte. Only when the Linux build is there (test.sh makes it).
linux=$root/build/release
if [ -x "$linux/cli/rivo-transfer" ] && [ -x "$linux/tests/corpus/order_mail_corpus" ]; then
    texts=$(mktemp -d)
    "$linux/tests/corpus/order_mail_corpus" --per-layout 150 --seed 20270103 "$texts" >/dev/null
    # shellcheck disable=SC2086
    for reader in "" "--reader=order-mail"; do
        "$linux/cli/rivo-transfer" $reader <"$texts/texts.txt" >"$texts/linux.jsonl"
        "$root/build/windows/wine-run.sh" "$root/build/windows/cli/rivo-transfer.exe" \
            $reader <"$texts/texts.txt" >"$texts/windows.jsonl"
        if ! cmp -s "$texts/linux.jsonl" "$texts/windows.jsonl"; then
            echo "rivo-transfer.exe $reader differs from rivo-transfer:" >&2
            diff "$texts/linux.jsonl" "$texts/windows.jsonl" | head -n 20 >&2
            exit 1
        fi
    done
    echo "rivo-transfer.exe and rivo-transfer give the same fields for" \
        "$(wc -l <"$texts/linux.jsonl") texts, by both readers"
    rm -rf "$texts"
fi
wineserver -k 2>/dev/null || true
unset WINEPREFIX
echo "Tests under Wine: $((SECONDS - started)) s"

started=$SECONDS
setup=$("$root/scripts/windows/make-installer.sh" "$root/build/windows" "$qt" | tail -n 1)
"$root/scripts/windows/installer-test.sh" "$setup"
echo "Installer and its test under Wine: $((SECONDS - started)) s"
