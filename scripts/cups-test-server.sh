#!/usr/bin/env bash
# Starts (start) or stops (stop) a local CUPS scheduler with two PDF queues for the print tests,
# and a third queue whose driver offers paper sources (trays).
# A scheduler that is already running is reused and left running.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
state_dir=${RIVO_CUPS_STATE:-/tmp/rivo-cups-test}
queues=(RivoPDF1 RivoPDF2 RivoTray)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}

# The scheduler keeps at most 500 jobs (its MaxJobs) and forgets the oldest for each new one, so
# that a test counting a queue's jobs would see no new one: the history of earlier runs, which
# it reads back at its start, is purged before it comes near that.
history_limit=400
purge_history() {
    as_root cancel -a -x 2>/dev/null || true
}

# lpstat -r exits 0 whether or not the scheduler runs: look at what it says.
scheduler_running() {
    LC_ALL=C lpstat -r 2>/dev/null | grep -q "scheduler is running"
}

start() {
    mkdir -p "$state_dir"
    if ! scheduler_running; then
        as_root sh -c "/usr/sbin/cupsd -f >'$state_dir/cupsd.log' 2>&1 & echo \$! >'$state_dir/cupsd.pid'"
        for _ in $(seq 1 100); do
            scheduler_running && break
            sleep 0.1
        done
        scheduler_running || { echo "CUPS did not start" >&2; exit 1; }
        purge_history
    elif [ "$(LC_ALL=C lpstat -W completed -o 2>/dev/null | wc -l)" -ge "$history_limit" ]; then
        purge_history
    fi
    local ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
    as_root lpadmin -p "${queues[0]}" -D "テスト用PDFプリンタ1" -v cups-pdf:/ -m "$ppd" -E
    as_root lpadmin -p "${queues[1]}" -D "テスト用PDFプリンタ2" -v cups-pdf:/ -m "$ppd" -E
    as_root lpadmin -p "${queues[2]}" -D "トレイ付きテストプリンタ" -v cups-pdf:/ \
        -P "$root/tests/data/print/rivo_tray.ppd" -E
    as_root lpadmin -d "${queues[0]}"
}

stop() {
    if [ -f "$state_dir/cupsd.pid" ]; then
        as_root kill "$(cat "$state_dir/cupsd.pid")" 2>/dev/null || true
        rm -f "$state_dir/cupsd.pid"
    fi
}

case "${1:-}" in
    start) start ;;
    stop) stop ;;
    *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
