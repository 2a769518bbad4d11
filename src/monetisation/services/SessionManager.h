#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// What one scene tells the next about how the house should open. It lasts the run and is never stored.
class SessionManager : public Component {
public:
    static void Describe(Type<SessionManager>& type);
    static inline Ref<SessionManager> Instance;

    void OnCreate() override;
    void ToggleNeedSkipMenu(bool on) { needSkipMenu = on; }

    /// The scene that the last restart came from.
    std::string currentRestartLevel;
    /// Open with the wake-up cutscene, or failing that without the title.
    bool needWakeUp = false, needSkipMenu = false;
};

}  // namespace tiptoe
