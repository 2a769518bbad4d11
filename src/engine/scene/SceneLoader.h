#pragma once

#include <optional>

#include "engine/assets/Blueprint.h"
#include "engine/scene/Scenes.h"

namespace tiptoe {

/// Holds the requests made through Scenes until the end of the frame.
class SceneLoader {
public:
    enum class Change { Replace, Add, Remove };

    /// False, with an error in the log, when there is no such scene.
    bool Request(Change change, std::string_view name);
    std::shared_ptr<SceneLoad> BeginInBackground(std::string_view name);
    /// True when a scene was built.
    bool CarryOutRequests();

    Event<const std::string&> onLoaded, onUnloaded;

private:
    struct Pending {
        Change change;
        std::string name;
        /// Made ahead by a load in the background.
        std::optional<Blueprints> objects;
        std::shared_ptr<SceneLoad> load;
    };

    void AdvanceBackgroundLoad();
    void Build(const Pending& request);
    void Unload(const std::string& name);

    std::vector<Pending> requests;
    std::optional<Pending> background;
};

}  // namespace tiptoe
