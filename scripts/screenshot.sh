#!/usr/bin/env bash
# Takes the README's picture of the main window: the program under a virtual display, an order
# mail pasted and transferred. Usage: scripts/screenshot.sh <build dir> <output.png>
set -euo pipefail
program=$(cd "${1:?build directory}" && pwd)/app/rivo_lbl_post
output=$(realpath -m "${2:?output file}")
work=$(mktemp -d)
display=:93
trap 'kill "$program_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb "$display" -screen 0 800x700x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display XDG_RUNTIME_DIR=$work
cd "$work"
"$program" >/dev/null 2>&1 &
program_pid=$!
window=$(xdotool search --sync --onlyvisible --name 'rivo' | head -n 1)
sleep 1
printf '郵便番号：100-0001\n都道府県：東京都\n住所1：千代田区千代田1-1\n住所2：サンプルビル3F\n氏名：山田 太郎\n電話番号：03-0000-0000\n' |
    xclip -selection clipboard -i
xdotool mousemove --window "$window" 300 50 click 1
xdotool windowfocus --sync "$window" key ctrl+v
xdotool mousemove --window "$window" 74 42 click 1
sleep 1
import -window "$window" "$output"
