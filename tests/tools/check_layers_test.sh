#!/usr/bin/env bash
# The layer check against small trees of its own: each way of reaching up that it must catch, and what it must let by.
set -uo pipefail
here="$(dirname "$(readlink -f "$0")")"
check="$here/../../tools/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0

# A tree with a core, a world and a frontend, and a check that allows one include of the world's W.cpp.
reset() {
    rm -rf "$tree"/*
    mkdir -p "$tree"/tools "$tree"/src/{core/a,core/player,world/w,frontend/hud,engine/e}
    awk '/^src\/.* .*\.h$/ { if (!done) print "src/world/w/W.cpp frontend/hud/UiManager.h"; done = 1; next } { print }' \
        "$check" >"$tree/tools/check-layers.sh"
    chmod +x "$tree/tools/check-layers.sh"
    printf 'class UiManager {\n};\n' >"$tree/src/frontend/hud/UiManager.h"
    printf 'class Other {\n};\n' >"$tree/src/frontend/hud/Other.h"
    printf 'class Player : public Base {\n};\n' >"$tree/src/core/player/Player.h"
    printf '#include "core/player/Player.h"\n#include <vector>\n' >"$tree/src/core/a/A.cpp"
    printf '#include "frontend/hud/UiManager.h"\n#include "core/player/Player.h"\n' >"$tree/src/world/w/W.cpp"
    printf '#include "engine/e/E.h"\n#include FT_FREETYPE_H\n' >"$tree/src/engine/e/E.cpp"
    printf '#pragma once\n' >"$tree/src/engine/e/E.h"
}

# expect pass|fail WHAT: runs the check on the tree as it now stands.
expect() {
    local wanted=$1 what=$2 got
    if "$tree/tools/check-layers.sh" >"$tree.out" 2>&1; then got=pass; else got=fail; fi
    if [[ $got != "$wanted" ]]; then
        echo "FAIL: $what: the check should $wanted but did $got" >&2
        cat "$tree.out" >&2
        failed=1
    fi
    rm -f "$tree.out"
}

reset
expect pass "a tree in order"

reset
printf '#include "../player/Player.h"\n#include "Other.h"\n' >>"$tree/src/core/a/A.cpp"
printf 'class Other {\n};\n' >"$tree/src/core/a/Other.h"
expect pass "a relative include within core, and one beside the file"

reset
printf '#include <frontend/hud/UiManager.h>\n' >>"$tree/src/core/a/A.cpp"
expect fail "an include in angle brackets"

reset
printf '#include "../../frontend/hud/UiManager.h"\n' >>"$tree/src/core/a/A.cpp"
expect fail "an include by a relative path"

reset
printf '  #  include\t "frontend/hud/UiManager.h"\n' >>"$tree/src/core/a/A.cpp"
expect fail "an include with spaces in it"

reset
printf '#include <core/../frontend/hud/UiManager.h>\n' >>"$tree/src/core/a/A.cpp"
expect fail "an include in angle brackets through a relative path"

reset
printf '#include "%s/src/frontend/hud/UiManager.h"\n' "$tree" >>"$tree/src/core/a/A.cpp"
expect fail "an include by a path from the root"

reset
printf '#include "frontend/hud/Other.h"\n' >>"$tree/src/world/w/W.cpp"
expect fail "one more upward include in a listed file"

reset
printf '#include "../../frontend/hud/UiManager.h"\n' >>"$tree/src/world/w/W.cpp"
expect fail "the listed include a second time, spelled otherwise"

reset
printf '#include "core/player/Player.h"\n' >"$tree/src/world/w/W.cpp"
expect fail "a listed include that is gone"

reset
printf '#pragma once\nclass UiManager;\n' >"$tree/src/core/player/Hud.h"
expect fail "a header that declares a class of a higher folder"

reset
printf '#pragma once\nnamespace tiptoe { class Player; class UiManager; }\n' >"$tree/src/core/player/Hud.h"
expect fail "a header that declares a class of a higher folder beside another on one line"

reset
printf '#pragma once\nclass Player;\n' >"$tree/src/engine/e/E.h"
expect fail "the engine declaring a class of the game"

reset
printf '#pragma once\nclass Player;\n' >"$tree/src/frontend/hud/Hud.h"
expect pass "a header that declares a class of a lower folder"

reset
printf '#include "frontend/hud/UiManager.h"\n' >"$tree/src/core/player/Hud.h"
expect fail "a header that includes from a higher folder"

reset
printf '#include "core/player/Player.h"\n' >>"$tree/src/engine/e/E.cpp"
expect fail "the engine including the game"

reset
printf '#define HUD "frontend/hud/UiManager.h"\n#include HUD\n' >>"$tree/src/core/a/A.cpp"
expect fail "a game header named by a macro"

reset
mkdir -p "$tree/src/newfolder"
expect fail "a folder with no place in the order"

exit $failed
