#!/usr/bin/env bash
# Takes the pictures of the README and of the Japanese user guide: the program under a virtual
# display, driven with real keys and clicks, in a scratch folder of its own.
# Usage: scripts/screenshot.sh <build dir> [docs folder]   (default: docs/ of this repository)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(cd "${1:?build directory}" && pwd)/app/rivo_lbl_post
docs=$(realpath -m "${2:-$root/docs}")
images=$docs/ja/images
mkdir -p "$images"
work=$(mktemp -d)
display=:93
trap 'kill "$program_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb "$display" -screen 0 1000x900x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display XDG_RUNTIME_DIR=$work
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
cd "$work"
# As on a shop's desktop: Japanese dates and Qt's Japanese texts.
LANG=ja_JP.UTF-8 LANGUAGE=ja "$program" >/dev/null 2>&1 &
program_pid=$!
window=$(xdotool search --sync --onlyvisible --name 'rivo' | head -n 1)
sleep 1

# Clicks a point of the main window (its own coordinates) and lets the window settle.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.5; }
keys() { xdotool key --window "$window" --delay 60 "$@"; sleep 0.5; }
# Takes the picture of the window that the last step opened over the main window ("" for the
# main window itself), once it shows.
shoot() {
    local shown=$window
    if [ -n "$1" ]; then
        for _ in $(seq 50); do
            shown=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$window" | tail -n 1) && break
            sleep 0.2
        done
    fi
    sleep 0.5
    import -window "$shown" "$2"
}

# The main window with メール読取 and 〒→住所 on, after an order mail was pasted and transferred.
click 24 91
click 232 144
printf '【お届け先】\n〒100-0001\n東京都千代田区千代田1-1\nサンプルビル3F\n山田 太郎 様\nTEL：03-0000-0000\n' |
    xclip -selection clipboard -i
click 300 50
xdotool windowfocus --sync "$window" key ctrl+v
click 74 42
shoot '' "$docs/main-window.png"
cp "$docs/main-window.png" "$images/main-window.png"

# The preview of that envelope (F12 from the postal-code field), closed with Escape.
keys F12
shoot dialog "$images/preview.png"
xdotool key Escape
sleep 0.5

# The print-position dialog of the printer group (余白調整), closed with Escape.
click 55 540
shoot dialog "$images/print-position.png"
xdotool key Escape
sleep 0.5

# The delivery note chosen in 用紙選択 (Enter walks to the list, Down chooses).
click 160 167
keys Return Return Return Return Return Return Return Return Down Down Down Down Down Down
shoot '' "$images/delivery-note.png"

# The order list with a shop's export opened (F9, then Ctrl+O and the file's name).
cp "$root/tests/data/orders/order_list_three.csv" "$work/orders.csv"
click 160 167
keys F9
list=$(xdotool search --sync --onlyvisible --pid "$program_pid" | grep -vx "$window" | tail -n 1)
xdotool windowfocus --sync "$list" key ctrl+o
sleep 1
xdotool type --delay 50 orders.csv
xdotool key Return
sleep 1
import -window "$list" "$images/order-list.png"
