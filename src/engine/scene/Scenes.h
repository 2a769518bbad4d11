#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"

namespace tiptoe {

/// A load under way.
struct SceneLoad {
    /// Where progress waits while activation is not allowed.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// Scenes are the files content/scenes/NAME.yaml. Every change takes effect at the end of a frame.
/// An unknown name is logged and changes nothing.
namespace Scenes {

bool Exists(std::string_view name);
/// All of them: first those that project.yaml lists under `scenes`, in that order. The game starts with the first.
std::vector<std::string> Names();
/// The first of them, which the game starts with; empty if there are none. Read once a run, so that a frame may ask.
const std::string& First();
const std::string& ActiveName();
bool IsLoaded(std::string_view name);

/// Replaces every loaded scene; persistent objects stay.
void Load(std::string_view name);
/// As Load, spread over some frames. Null for an unknown name.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
void LoadAdditive(std::string_view name);
void Unload(std::string_view name);

/// Raised with the scene's name after its objects have woken and before they start.
Event<const std::string&>& OnLoaded();
Event<const std::string&>& OnUnloaded();

}  // namespace Scenes
}  // namespace tiptoe
