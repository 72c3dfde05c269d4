#!/usr/bin/env bash
# The installer under Wine, as an operator's PC sees it: installed silently into a fresh Wine
# prefix, the program started by its shortcut's command on a virtual display, where its window
# shows with its caption; a second start brings the first forward and ends; a job of the
# installed rivo-print.exe through a CUPS queue that Wine shows as a Windows printer comes out
# whole; the silent uninstaller removes the program and leaves the operator's files.
# Usage: installer-test.sh <setup.exe>
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
setup=$(readlink -f "$1")
version=$(basename "$setup" | sed -n 's/^rivo-lbl-post-\(.*\)-setup\.exe$/\1/p')
caption="rivo　送り状印刷　< (定型封筒等　ｲﾝｸｼﾞｪｯﾄ/ﾚｰｻﾞｰﾌﾟﾘﾝﾀ対応)　>"
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb=
# The test queues' scheduler, stopped afterwards only if this test started it.
export RIVO_CUPS_STATE=$work/cups
"$root/scripts/cups-test-server.sh" start
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    "$root/scripts/cups-test-server.sh" stop
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "installer test: $*" >&2
    exit 1
}

# A display of its own, away from the desktop's low numbers; -noreset, since programs connect
# one after another.
for number in $(seq 150 199); do
    [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ] || break
done
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
export DISPLAY=:$number
wineboot -i >/dev/null 2>&1
wineserver -w

wine "$setup" /S >/dev/null 2>&1
wineserver -w
drive_c=$WINEPREFIX/drive_c
program="$drive_c/Program Files/rivo-lbl-post/bin/rivo_lbl_post.exe"
[ -e "$program" ] || fail "the program is not installed"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/rivo 送り状印刷.lnk"
[ -e "$shortcut" ] || fail "no Start menu shortcut"
[ -e "$drive_c/users/Public/Desktop/rivo 送り状印刷.lnk" ] || fail "no desktop shortcut"

# The shortcut's command: the program with --user-folder, started in its folder.
windows_program='C:\Program Files\rivo-lbl-post\bin\rivo_lbl_post.exe'
(cd "$(dirname "$program")" && exec wine "$windows_program" --user-folder >/dev/null 2>&1) &
first=$!
# xdotool takes a pattern: the caption's brackets are searched for as text by its start.
window=
for _ in $(seq 600); do
    for found in $(xdotool search --name "^rivo　送り状印刷" 2>/dev/null); do
        [ "$(xdotool getwindowname "$found")" = "$caption ver$version" ] && window=$found
    done
    [ -n "$window" ] && break
    kill -0 "$first" 2>/dev/null || fail "the program ended at start"
    sleep 0.1
done
[ -n "$window" ] || fail "no window with the caption $caption ver$version"
echo "installed program shows its window: $(xdotool getwindowname "$window")"

started=$SECONDS
(cd "$(dirname "$program")" && timeout 60 wine "$windows_program" --user-folder >/dev/null 2>&1) ||
    fail "the second start did not end by itself"
kill -0 "$first" 2>/dev/null || fail "the first instance ended with the second start"
echo "second start ended after $((SECONDS - started)) s, the first runs on"

xdotool windowclose "$window" 2>/dev/null || true
kill "$first" 2>/dev/null || true
wineserver -k 2>/dev/null || true
wineserver -w

# A job of three orders on the queue RivoPDF2 as Wine lists it: the queue's PDF has the three
# pages, each with its ink. Wine's PostScript driver draws the text as outlines, which leaves
# no text to read back.
jobs_done() { LC_ALL=C lpstat -W completed -o RivoPDF2 2>/dev/null | wc -l; }
pdfs_before=$(ls "$HOME/PDF" 2>/dev/null || true)
done_before=$(jobs_done)
mkdir -p "$work/orders"
cp "$root/tests/data/orders/order_list_three.csv" "$work/orders/orders.csv"
(cd "$work/orders" && wine "$(dirname "$program")/rivo-print.exe" --kind 4 --no-sender \
    --printer RivoPDF2 orders.csv >"$work/print.out" 2>&1) ||
    fail "rivo-print.exe failed: $(cat "$work/print.out")"
grep -q "印刷したページ: 3 (プリンタ RivoPDF2)" "$work/print.out" ||
    fail "rivo-print.exe did not print three pages: $(cat "$work/print.out")"
for _ in $(seq 600); do [ "$(jobs_done)" -gt "$done_before" ] && break; sleep 0.1; done
[ "$(jobs_done)" -gt "$done_before" ] || fail "the job did not come out of the queue RivoPDF2"
printed=
for _ in $(seq 100); do
    printed=$(comm -13 <(echo "$pdfs_before") <(ls "$HOME/PDF") | grep -- "-job_" | tail -n 1 || true)
    [ -n "$printed" ] && break
    sleep 0.1
done
[ -n "$printed" ] || fail "the queue RivoPDF2 wrote no PDF"
pages=$(pdfinfo "$HOME/PDF/$printed" | sed -n 's/^Pages: *//p')
[ "$pages" = 3 ] || fail "the printed PDF has $pages pages, not 3"
for page in 1 2 3; do
    pdftoppm -r 20 -gray -f "$page" -l "$page" "$HOME/PDF/$printed" >"$work/page.pgm"
    size=$(sed -n 2p "$work/page.pgm")
    ink=$(tail -c $((${size% *} * ${size#* })) "$work/page.pgm" | od -An -v -tu1 |
        awk '{ for (i = 1; i <= NF; i++) if ($i < 128) n++ } END { print n + 0 }')
    [ "$ink" -gt 0 ] || fail "page $page of the printed PDF is blank"
done
rm -f "$HOME/PDF/$printed"
echo "a job of three pages came out whole through the CUPS queue RivoPDF2 as Wine lists it"

# %APPDATA%\rivo_lbl_post of Wine's user.
user_folder=$(find "$drive_c/users" -maxdepth 4 -type d -path '*/AppData/Roaming/rivo_lbl_post' | head -n 1)
[ -n "$user_folder" ] || fail "the per-user folder %APPDATA%\rivo_lbl_post was not made"
touch "$user_folder/kept-by-uninstall.txt"

wine "C:\\Program Files\\rivo-lbl-post\\uninstall.exe" /S >/dev/null 2>&1
# The uninstaller goes on from a copy of itself in the temporary folder.
for _ in $(seq 300); do [ -e "$program" ] || break; sleep 0.1; done
wineserver -w
[ ! -e "$program" ] || fail "the uninstaller left the program"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start menu shortcut"
[ -e "$user_folder/kept-by-uninstall.txt" ] || fail "the uninstaller removed the operator's files"
echo "uninstalled; the operator's folder stays"
