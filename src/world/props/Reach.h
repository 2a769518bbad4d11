#pragma once

#include "core/interactions/InteractableBase.h"

namespace tiptoe {

class Rigidbody;

/// A box, around its object and along the world's axes, where the player cannot get at what lands: over a fence, at the
/// bottom of deep water, in the attic while its ladder is broken. It counts while all its conditions are met.
class OutOfReach : public Component {
public:
    static void Describe(Type<OutOfReach>& type);

    bool Holds(Vec3 point) const;

    Vec3 size{1};
    List<LockCondition> conditions;
};

/// Brings a loose thing back to where it lay when the game began, once it has come to rest where the player cannot
/// reach it, in an `OutOfReach` box, or has fallen out of the world. Needed things keep one, so that no game is lost to
/// a bad throw. While it is carried it is left alone. It goes back onto what held it, as it lay there: the barrel's key
/// onto the water that floats it, wherever the water has risen to.
class KeepInReach : public Component {
public:
    static void Describe(Type<KeepInReach>& type);

    void OnStart() override;
    void OnUpdate() override;

    bool IsLost() const;
    void ReturnHome();

    /// Below this height it has fallen out of the world.
    float lowest = -5;
    /// Seconds between looks.
    float interval = 0.5f;

private:
    Ref<Rigidbody> body;
    List<Ref<OutOfReach>> areas;
    bool hasHome = false;
    Ref<Object> homeParent;
    Vec3 homePosition{0};
    Quat homeRotation;
    bool homeKinematic = false;
    float nextLook = 0;
};

}  // namespace tiptoe
