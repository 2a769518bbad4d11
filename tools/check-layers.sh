#!/usr/bin/env bash
# Fails when the code breaks the order of its layers: the engine includes nothing of the game, a header of the game
# includes only its own folder and those below it, and a source file reaches up only where it is listed below.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# The game's folders, lowest first. src/app sits on top of them all.
order=(core monetisation world characters minigame prank frontend)

# The source files that may include from a higher folder, because the game's flow must reach everything from there.
# This list only ever shrinks: new code raises an event or goes through a facade instead.
allowed=(
    src/characters/mom/MomPunishments.cpp
    src/characters/parents/PunishmentState.cpp
    src/core/gameflow/FP_Mode.cpp
    src/core/gameflow/GameManager.cpp
    src/core/gameflow/GameManagerEndings.cpp
    src/core/gameflow/GameManagerEscapes.cpp
    src/core/inventory/Item.cpp
    src/world/environment/MeshRendersController.cpp
    src/world/events/Event_Trigger.cpp
)

broken=0
for folder in src/*/; do
    folder=$(basename "$folder")
    if [[ $folder != engine && $folder != app && " ${order[*]} " != *" $folder "* ]]; then
        echo "src/$folder has no place in the order of the layers: add it to tools/check-layers.sh" >&2
        broken=1
    fi
done
for file in "${allowed[@]}"; do
    if [[ ! -f $file ]]; then
        echo "$file is listed in tools/check-layers.sh but is gone: take it off the list" >&2
        broken=1
    fi
done

grep -rnE '^#include "[^/"]+/' src --include='*.h' --include='*.cpp' |
    awk -v order="${order[*]}" -v allowed="${allowed[*]}" '
        BEGIN {
            n = split(order, names, " ")
            for (i = 1; i <= n; i++) rank[names[i]] = i
            n = split(allowed, files, " ")
            for (i = 1; i <= n; i++) mayReachUp[files[i]] = 1
        }
        {
            split($0, parts, ":")
            file = parts[1]
            split(file, path, "/")
            folder = path[2]
            included = $0
            sub(/^[^"]*"/, "", included)
            sub(/\/.*/, "", included)
            if (folder == "engine") {
                if (included != "engine") { print $0 ": the engine includes nothing of the game"; bad = 1 }
                next
            }
            if (!(folder in rank) || !(included in rank) || rank[included] <= rank[folder]) next
            if (file ~ /\.h$/) {
                print $0 ": a header of " folder " includes from " included ", which lies above it"; bad = 1
            } else if (!(file in mayReachUp)) {
                print $0 ": " folder " reaches up into " included "; raise an event or use a facade instead"; bad = 1
            } else {
                reachesUp[file] = 1
            }
        }
        END {
            for (file in mayReachUp) {
                if (!(file in reachesUp)) { print file " reaches up no more: take it off the list in tools/check-layers.sh"; bad = 1 }
            }
            exit bad
        }' >&2 || broken=1

((broken == 0)) || exit 1
echo "The layers keep their order."
