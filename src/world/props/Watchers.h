#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Interactable;

/// Base of what may give the player away when he opens or closes the interactable beside it. Which parent it tells,
/// and whether that parent notices, the parents' own side decides.
class WatchedInteractable : public Component {
public:
    static void Describe(Type<WatchedInteractable>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void DetectPlayer() = 0;

protected:
    virtual void OnToggled() { DetectPlayer(); }
    /// The parent who watches looks at it from where he stands.
    bool IsInView() const;

    Ref<Interactable> interactable;
    bool isMom = false;
    float distanceToDetect = 2;
};

}  // namespace tiptoe
