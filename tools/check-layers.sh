#!/usr/bin/env bash
# Fails when the code breaks the order of its layers: the engine includes nothing of the game, a header of the game
# includes and declares only what lies in its own folder and those below it, and a source file reaches up only by the
# includes listed below.
# Every spelling counts: quotes or angle brackets, spaces anywhere in the directive, and paths relative to the file.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# The game's folders, lowest first. src/app sits on top of them all.
order=(core monetisation world characters minigame prank frontend flow)

# The includes by which a source file may reach up, one a line: the file, then what it includes as seen from src/.
# This list only ever shrinks: new code raises an event or goes through a facade instead, and an entry that no longer
# reaches up must be taken off. A file may include each listed header once.
allowed=$(
    cat <<'LIST'
src/characters/mom/MomPunishments.cpp frontend/hud/UiManager.h
src/characters/parents/PunishmentState.cpp frontend/hud/UiManager.h
src/core/inventory/Item.cpp monetisation/ads/AdsManager.h
src/world/environment/MeshRendersController.cpp characters/dad/Dad.h
src/world/environment/MeshRendersController.cpp characters/framework/PlayerState.h
LIST
)

broken=0
for folder in src/*/; do
    folder=$(basename "$folder")
    if [[ $folder != engine && $folder != app && " ${order[*]} " != *" $folder "* ]]; then
        echo "src/$folder has no place in the order of the layers: add it to tools/check-layers.sh" >&2
        broken=1
    fi
done

# Where each class of the game is defined, for the forward declarations in headers.
definitions=$({ grep -rHoE --include='*.h' '^(class|struct) [A-Za-z_][A-Za-z0-9_]*( final)? *[:{]' src /dev/null || true; } |
    sed -E 's|^src/([^/]+)/[^:]*:(class\|struct) ([A-Za-z0-9_]+).*|\3 \1|')

{
    echo "$allowed" | sed 's/^/allowed /'
    echo "$definitions" | sed 's/^/defined /'
    { grep -rnE '^[[:space:]]*#[[:space:]]*include' src --include='*.h' --include='*.cpp' /dev/null || true; } |
        sed 's/^/include /'
    # Every declaration in a header, several on a line too: `namespace tiptoe { class UiManager; }`.
    { grep -rnoE '(^|[^A-Za-z0-9_])(class|struct)[[:space:]]+[A-Za-z_][A-Za-z0-9_]*[[:space:]]*;' src --include='*.h' \
        /dev/null || true; } | sed 's/^/declare /'
} | awk -v order="${order[*]}" -v root="$PWD" '
    function normalise(path,    parts, n, i, out, m) {
        n = split(path, parts, "/")
        m = 0
        for (i = 1; i <= n; i++) {
            if (parts[i] == "" || parts[i] == ".") continue
            if (parts[i] == "..") { if (m > 0) m--; else out[++m] = ".."; continue }
            out[++m] = parts[i]
        }
        path = ""
        for (i = 1; i <= m; i++) path = path (i > 1 ? "/" : "") out[i]
        return path
    }
    function exists(path,    line, found) {
        found = (getline line < path) >= 0
        close(path)
        return found
    }
    function folderOf(path,    parts) {
        split(path, parts, "/")
        return parts[2]
    }
    BEGIN {
        n = split(order, names, " ")
        for (i = 1; i <= n; i++) rank[names[i]] = i
        rank["engine"] = 0
        rank["app"] = n + 1
    }
    $1 == "allowed" { mayInclude[$2 " " $3]++; next }
    $1 == "defined" {
        # A name defined in several folders counts as the lowest of them.
        if (!($3 in rank)) next
        if (!($2 in definedIn) || rank[$3] < rank[definedIn[$2]]) definedIn[$2] = $3
        next
    }
    {
        kind = $1
        line = substr($0, length(kind) + 2)
        file = line
        sub(/:.*/, "", file)
        where = line
        sub(/:[^:]*$/, "", where)
        if (where == line) where = file
        text = line
        sub(/^[^:]*:[0-9]+:/, "", text)
        folder = folderOf(file)
    }
    kind == "declare" {
        name = text
        sub(/^[^A-Za-z]*(class|struct)[[:space:]]+/, "", name)
        sub(/[^A-Za-z0-9_].*/, "", name)
        if (!(name in definedIn) || !(folder in rank)) next
        above = definedIn[name]
        if (rank[above] > rank[folder]) {
            print where ": a header of " folder " declares " name ", which lives in " above " above it"; bad = 1
        }
        next
    }
    kind == "include" {
        directive = text
        if (!match(directive, /[<"][^<>"]*[>"]/)) {
            # The libraries under the engine name some of their headers by a macro; the game names its own.
            if (folder != "engine") { print where ": an include must name its header in quotes or angle brackets"; bad = 1 }
            next
        }
        named = substr(directive, RSTART + 1, RLENGTH - 2)
        quoted = substr(directive, RSTART, 1) == "\""
        dir = file
        sub(/\/[^\/]*$/, "", dir)
        # A quoted name is looked for beside the file first, then from src/, as the compiler does. A path from the
        # root of the file system counts from src/ when it leads into this tree.
        target = normalise("src/" named)
        if (quoted && exists(dir "/" named)) target = normalise(dir "/" named)
        if (substr(named, 1, 1) == "/") {
            target = ""
            if (substr(named, 1, length(root) + 1) == root "/") target = normalise(substr(named, length(root) + 2))
        }
        if (target !~ /^src\//) next
        included = folderOf(target)
        if (target !~ /^src\/[^\/]+\//) next
        if (!(included in rank)) next
        if (folder == "engine") {
            if (included != "engine") { print where ": the engine includes nothing of the game"; bad = 1 }
            next
        }
        if (!(folder in rank) || rank[included] <= rank[folder]) next
        shown = substr(target, 5)
        if (file ~ /\.h$/) {
            print where ": a header of " folder " includes " shown ", which lies above it"; bad = 1
        } else if (mayInclude[file " " shown] > 0) {
            mayInclude[file " " shown]--
        } else {
            print where ": " folder " reaches up into " shown "; raise an event or use a facade instead"; bad = 1
        }
    }
    END {
        for (entry in mayInclude) {
            if (mayInclude[entry] > 0) {
                print entry " reaches up no more: take it off the list in tools/check-layers.sh"; bad = 1
            }
        }
        exit bad
    }' >&2 || broken=1

((broken == 0)) || exit 1
echo "The layers keep their order."
