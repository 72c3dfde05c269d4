#!/usr/bin/env bash
# Checks the layering of the source tree: each source folder is one library target, includes
# only the folders below it, and uses only the Qt modules of its layer. Prints every fault found
# and exits 1 when there is one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# folder | the Qt modules it may include | the folders it may include, all below it
layers=(
    "text       | Core                                        | "
    "shop_files | Core                                        | text"
    "postal     | Core                                        | text"
    "import     | Core                                        | text shop_files"
    "carrier    | Core                                        | text shop_files import"
    "print      | Core Gui                                    | text shop_files import"
    "printer    | Core Gui PrintSupport                       | text shop_files import print"
    "controls   | Core Gui Widgets                            | text"
    "app        | Core Gui Widgets PrintSupport Network Concurrent | text shop_files postal import carrier print printer controls"
    "cli        | Core Gui PrintSupport                       | text shop_files postal import carrier print printer"
)
# Folders of the repository that hold no library's sources.
not_sources=" tests build cmake data docs packaging scripts "

faults=0
fault() {
    echo "check-layers: $*" >&2
    faults=$((faults + 1))
}

declare -A modules_of uses_of
folders=()
for layer in "${layers[@]}"; do
    IFS='|' read -r folder modules uses <<<"$layer"
    folder=$(echo $folder)
    folders+=("$folder")
    modules_of[$folder]=" $(echo $modules) "
    uses_of[$folder]=" $(echo $uses) "
done

# Every folder with sources is a layer.
for dir in */; do
    dir=${dir%/}
    case "$not_sources" in *" $dir "*) continue ;; esac
    [ -n "$(find "$dir" -name '*.cpp' -o -name '*.h' | head -n 1)" ] || continue
    [ -n "${modules_of[$dir]:-}" ] || fault "$dir/ holds sources but is no layer of this script"
done

# Qt's headers by module, to tell which module an include names.
qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS 2>/dev/null || qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || true)
if [ ! -d "$qt_headers/QtCore" ]; then
    echo "check-layers: Qt's headers were not found (qtpaths6 and qmake6 of qt6-base-dev)" >&2
    exit 1
fi
declare -A module_of_header
for module_dir in "$qt_headers"/Qt*/; do
    module=$(basename "$module_dir")
    module=${module#Qt}
    for header in "$module_dir"Q*; do
        name=$(basename "$header")
        case "$name" in *.*) continue ;; esac
        module_of_header[$name]=${module_of_header[$name]:-$module}
    done
done

for folder in "${folders[@]}"; do
    [ -d "$folder" ] || {
        fault "$folder/ is missing"
        continue
    }
    # One library target, in the folder's own CMakeLists.txt and none in its subfolders.
    libraries=$(cat "$folder/CMakeLists.txt" 2>/dev/null | grep -c '^[[:space:]]*add_library(' || true)
    [ "$libraries" = 1 ] || fault "$folder/CMakeLists.txt defines $libraries library targets, not one"
    while IFS= read -r nested; do
        fault "$nested: a folder inside $folder/ has a CMakeLists.txt of its own"
    done < <(find "$folder" -mindepth 2 -name CMakeLists.txt)

    while IFS= read -r file; do
        while IFS= read -r line; do
            number=${line%%:*}
            text=${line#*:}
            if [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([a-z_]+)/ ]]; then
                used=${BASH_REMATCH[1]}
                [ "$used" = "$folder" ] && continue
                [ -n "${modules_of[$used]:-}" ] || continue
                case "${uses_of[$folder]}" in
                    *" $used "*) ;;
                    *) fault "$file:$number: $folder/ includes $used/, which is not below it" ;;
                esac
            elif [[ $text =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Qt([A-Za-z]+)/)?(Q[A-Za-z]*)\> ]]; then
                if [ -n "${BASH_REMATCH[2]}" ]; then
                    module=${BASH_REMATCH[2]}
                else
                    module=${module_of_header[${BASH_REMATCH[3]}]:-}
                fi
                [ -n "$module" ] || continue
                case "${modules_of[$folder]}" in
                    *" $module "*) ;;
                    *) fault "$file:$number: $folder/ includes Qt $module, outside its layer's modules" ;;
                esac
            fi
        done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
    done < <(find "$folder" -name '*.cpp' -o -name '*.h' -o -name '*.h.in' | sort)
done

if [ "$faults" -gt 0 ]; then
    echo "check-layers: $faults faults" >&2
    exit 1
fi
echo "check-layers: ${#folders[@]} folders, each one library on its layer"
