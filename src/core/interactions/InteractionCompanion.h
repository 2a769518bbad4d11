#pragma once

#include "core/interactions/InteractableBase.h"

namespace tiptoe {

/// A component beside an interactable. It subscribes to that one's events in its `OnEnable`; this base lets go again.
class InteractionCompanion : public Component {
public:
    void OnCreate() override { _targetInteraction = Owner().Require<InteractableBase>(); }
    void OnDisable() override {
        if (_targetInteraction) _targetInteraction->Unsubscribe(*this);
    }

protected:
    Ref<InteractableBase> _targetInteraction;
};

}  // namespace tiptoe
