#pragma once

#include "engine/scene/Scenes.h"
#include "support/TestRun.h"

namespace tiptoe {

/// Opens the text in place of the game's first scene, which is the one that loading a save reopens.
inline void OpenAsFirstScene(TestRun& run, std::string_view scene) {
    const std::vector<std::string> names = Scenes::Names();
    const std::string first = names.empty() ? "First" : names.front();
    Content::AddFile("scenes/" + first + ".yaml", std::string(scene));
    run.Open(first);
}

}  // namespace tiptoe
