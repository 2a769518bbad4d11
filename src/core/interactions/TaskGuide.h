#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// Base of the Practice guide: the side of it that interactables and the player's hand deal with.
class TaskGuide : public Component {
public:
    using Flag = bool TaskGuide::*;

    static void Describe(Type<TaskGuide>& type);
    /// The scene's guide, if the stored difficulty is Practice and the guide is required; else null.
    static TaskGuide* Active();

    void OnCreate() override { current = this; }
    /// Goes on to the next task.
    virtual void IndexIncreaser() = 0;

    /// Switches the guide off in every difficulty.
    bool I_am_not_required = false;
    // What the player has found so far.
    bool foundKey = false, hasBulb = false, hasHammer = false, hasCarKEy = false, hasScrewDriver = false;
    bool hasBugSpray = false, hasNailpuller = false, hasNails = false, hasmeat = false;

private:
    static inline Ref<TaskGuide> current;
};

/// For a component beside an interactable that tells the guide when the player has used that one.
struct IUnlockHelper {
    virtual ~IUnlockHelper() = default;
    virtual void SetGuideFlag(TaskGuide::Flag flag, bool value) = 0;
};

}  // namespace tiptoe
