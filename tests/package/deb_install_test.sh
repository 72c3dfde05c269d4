#!/usr/bin/env bash
# The Debian package as a shop gets it: its control fields and files, its dependencies present on
# this machine, and, unpacked into a scratch root, its programs started as a user starts them:
# the window by its desktop entry's command under a virtual display, keeping its files in the
# per-user folder, and rivo-transfer from a terminal.
# Usage: deb_install_test.sh <package dir> <package name> <version> <app id> <program list file>
#                            <Qt plugin dir>
set -euo pipefail
package_dir=$1 name=$2 version=$3 app_id=$4 program_list=$5 qt_plugins=$6

checks=0
failures=0
check() {
    local what=$1
    shift
    checks=$((checks + 1))
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what" >&2
        failures=$((failures + 1))
    fi
}
contains() { grep -qF -- "$2" <<<"$1"; }
# Whether a package is among the dependencies, with or without a version.
depends_on() { [ -n "$1" ] && grep -qE "(^|, )$1( |,|\$)" <<<"$depends"; }
trim() { local text=$1; text=${text#"${text%%[![:space:]]*}"}; echo "${text%"${text##*[![:space:]]}"}"; }

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

debs=("$package_dir/${name}_${version}_"*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: no single package ${name}_${version}_*.deb in $package_dir" >&2
    exit 1
fi
deb=${debs[0]}
echo "package: $deb"

# Control fields.
check "package name $name" test "$(dpkg-deb --field "$deb" Package)" = "$name"
check "version $version from the project" test "$(dpkg-deb --field "$deb" Version)" = "$version"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for loaded in fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core qt6-translations-l10n; do
    check "depends on $loaded, loaded at run time" depends_on "$loaded"
done
# Qt's plugins for the X11 and offscreen platforms and for CUPS printing, loaded at run time.
for plugin in platforms/libqxcb.so platforms/libqoffscreen.so printsupport/libcupsprintersupport.so; do
    holder=$(dpkg-query -S "$qt_plugins/$plugin" 2>/dev/null | cut -d: -f1 || true)
    check "depends on ${holder:-the package} holding the Qt plugin $plugin" depends_on "$holder"
done
# What dpkg-shlibdeps derives from the programs carries a least version.
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6network6 \
    libcups2; do
    check "depends on $library, found in the programs" contains "$depends" "$library (>= "
done
description=$(dpkg-deb --field "$deb" Description)
check "English description" contains "$description" "mail-order shops"
check "Japanese description" contains "$description" "お届け先の郵便番号"

# Files, unpacked into a scratch root.
root=$work/root
dpkg-deb -x "$deb" "$root"
mapfile -t programs <"$program_list"
for program in "${programs[@]}"; do
    check "installs /usr/bin/$program" test -x "$root/usr/bin/$program"
    check "$program finds every library it links" \
        bash -c '! ldd "$1" | grep -q "not found"' _ "$root/usr/bin/$program"
done
check "the window has its printing linked in" \
    bash -c 'ldd "$1" | grep -q libQt6PrintSupport' _ "$root/usr/bin/rivo_lbl_post"
check "installs no library of its own" test -z "$(find "$root" -name 'librivo*')"
desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
check "desktop entry installed and valid" desktop-file-validate "$desktop"
check "AppStream metadata installed and valid" appstreamcli validate --no-net "$metainfo"
check "metadata names the MIT licence" grep -qF "<project_license>MIT</project_license>" "$metainfo"
check "metadata has the project's version" grep -qF "<release version=\"$version\"" "$metainfo"
for program in "${programs[@]}"; do
    check "metadata lists $program" grep -qF "<binary>$program</binary>" "$metainfo"
done
check "copyright file names the MIT licence" grep -qx "License: MIT" "$root/usr/share/doc/$name/copyright"
check "user guide" test -s "$root/usr/share/$name/guide/guide.md"
for picture in $(grep -o 'images/[a-z-]*\.png' "$root/usr/share/$name/guide/guide.md" | sort -u); do
    check "user guide's picture $picture" test -s "$root/usr/share/$name/guide/$picture"
done
check "scalable icon" test -s "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg"
for size in 16 22 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    check "${size}x${size} icon" contains "$(file -b "$png")" "PNG image data, $size x $size,"
done

# Every dependency is present on this machine (for alternatives, one of them), as apt would
# have installed it.
present() {
    local relation package status version
    relation=$(trim "$1")
    package=${relation%% *}
    package=${package%%:*}
    while read -r status version; do
        [ "$status" = installed ] || continue
        if [[ $relation =~ \((<<|<=|=|>=|>>)\ ([^\)]+)\) ]]; then
            dpkg --compare-versions "$version" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" && return 0
        else
            return 0
        fi
    done < <(dpkg-query -W -f='${db:Status-Status} ${Version}\n' "$package" 2>/dev/null || true)
    return 1
}
present_group() {
    local alternative
    IFS='|' read -ra alternatives <<<"$1"
    for alternative in "${alternatives[@]}"; do present "$alternative" && return 0; done
    return 1
}
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
    check "dependency present: $(trim "$group")" present_group "$group"
done

# The programs run from the scratch root with a clean environment, as a fresh user's would.
runtime=$work/runtime
mkdir -m 700 "$runtime"
path=$root/usr/bin:/usr/bin:/bin
missing=$work/no-such-folder

# rivo-transfer from a terminal.
cli_home=$work/cli-home
mkdir -p "$cli_home/terminal"
cli_env=(env -i "PATH=$path" "HOME=$cli_home" "XDG_RUNTIME_DIR=$runtime" LANG=C.UTF-8)
output=$(cd "$cli_home/terminal" &&
    printf '〒100-0001\n東京都千代田区千代田1-1\n山田 太郎\n' | "${cli_env[@]}" rivo-transfer --user-folder)
check "rivo-transfer transfers" contains "$output" '"zip":"100-0001","add1":"東京都千代田区千代田1-1"'
check "rivo-transfer --user-folder makes the per-user folder" \
    test -d "$cli_home/.local/share/rivo_lbl_post"
status=0
errors=$("${cli_env[@]}" rivo-transfer --folder "$missing" </dev/null 2>&1 >/dev/null) || status=$?
check "rivo-transfer refuses a missing folder (exit code 2)" test "$status" -eq 2
check "rivo-transfer names the missing folder in Japanese" \
    contains "$errors" "rivo-transfer: フォルダ $missing が見つかりません"

# The window, started by the desktop entry's command under a virtual display of its own.
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
check "Exec line expands nothing (no ~, \$ or field code)" \
    bash -c '[[ $1 != *"~"* && $1 != *"\$"* && $1 != *"%"* ]]' _ "$exec_line"
read -ra command <<<"$exec_line"
check "Exec line starts an installed program" test -x "$root/usr/bin/${command[0]}"

display=
for number in $(seq 170 199); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$number" ] && break
        sleep 0.1
    done
    if [ -e "/tmp/.X11-unix/X$number" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        pids+=("$xvfb_pid")
        display=:$number
        break
    fi
    kill "$xvfb_pid" 2>/dev/null || true
done
if [ -z "$display" ]; then
    echo "FAIL: no virtual display could be started" >&2
    exit 1
fi
export DISPLAY=$display

# The first shown window whose title matches the pattern, or nothing after 20 seconds. Patterns
# are plain ASCII, so they match whatever the locale.
wait_window() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep . && return 0
        sleep 0.2
    done
    return 0
}
# The exit status of a started process, or 124 when it is still running after 20 seconds.
wait_exit() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$1" 2>/dev/null && return 124
    local status=0
    wait "$1" || status=$?
    return "$status"
}
press() {
    xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers "$2"
}
# Checks that the program's message box shows and answers it with Return; leaves the program's
# exit status in exit_status.
answer_box() {
    local pid=$1 what=$2 box
    box=$(wait_window "rivo_rivo_Lbl_Post")
    check "$what" test -n "$box"
    [ -n "$box" ] && press "$box" Return
    exit_status=0
    wait_exit "$pid" || exit_status=$?
}

home=$work/home
user_folder=$home/.local/share/rivo_lbl_post
mkdir -p "$home"
gui_env=(env -i "PATH=$path" "HOME=$home" "XDG_RUNTIME_DIR=$runtime" LANG=C.UTF-8 "DISPLAY=$display")
# A desktop starts its programs in the home folder.
(cd "$home" && exec "${gui_env[@]}" "${command[@]}") >"$work/window.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
main_window_title="^rivo.*ver"
window=$(wait_window "$main_window_title")
check "the window comes up" test -n "$window"
if [ -n "$window" ]; then
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
    check "the window's class is the desktop entry's StartupWMClass" \
        contains "$(xdotool search --class "^$wm_class\$")" "$window"
    check "the per-user folder is made on first start" test -d "$user_folder"
    if command -v import >/dev/null; then
        import -window root "$package_dir/started-from-desktop-entry.png" || true
    fi

    # A second start, from a terminal in another folder, hands over to the running window.
    mkdir "$work/elsewhere"
    status=0
    (cd "$work/elsewhere" && timeout 20 "${gui_env[@]}" rivo_lbl_post) >/dev/null 2>&1 || status=$?
    check "a second start in another folder ends at once (exit code 0)" test "$status" -eq 0
    check "one window only" \
        test "$(xdotool search --onlyvisible --name "$main_window_title" | wc -l)" -eq 1

    # F2 and Yes close the window, which writes the settings file.
    press "$window" F2
    answer_box "$program_pid" "F2 asks before closing"
    check "the window closes with exit code 0" test "$exit_status" -eq 0
    check "settings written in the per-user folder" test -f "$user_folder/rivo_Lbl_Post.ini"
    check "nothing written in the folder it was started in" \
        test -z "$(find "$home" "$work/elsewhere" -maxdepth 1 -type f)"
fi
if [ "$failures" -gt 0 ] || [ -z "$window" ]; then
    echo "--- the window's output:" >&2
    cat "$work/window.log" >&2
fi

# A folder that does not exist: a message box says so and the program ends.
(cd "$home" && exec "${gui_env[@]}" "${command[0]}" --folder "$missing") \
    >/dev/null 2>"$work/refused.log" &
refused_pid=$!
pids+=("$refused_pid")
answer_box "$refused_pid" "a missing folder is reported in a message box"
check "a missing folder ends the program with exit code 2" test "$exit_status" -eq 2
check "a missing folder is named in Japanese on standard error" \
    contains "$(cat "$work/refused.log")" "フォルダ $missing が見つかりません"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
