#pragma once

#include "engine/animation/Poser.h"

namespace tiptoe {

/// Bends an arm or a leg so that its tip reaches a goal, or points at one that is too far away. The goal is this
/// component's own object, which clips move, unless `target` names another.
///
/// The limb is the tip, its parent and its grandparent. Each lies along the -Y axis of the one above, and the limb is
/// swung from the -Y axis of whatever it hangs on: turn that (a shoulder) to swivel the middle joint.
class TwoBoneIk : public Poser {
public:
    static void Describe(Type<TwoBoneIk>& type);
    TwoBoneIk() : Poser(Stage::Limbs) {}

    void OnPose() override;
    void OnCheckContent() override;

    Ref<Object> target;
    /// How far the tip takes the goal's rotation rather than its own.
    float rotationWeight = 0;

private:
    bool HasLimb() const;

    Ref<Object> tip;
    /// Where the middle joint points while the limb hangs straight down: a knee forwards.
    Vec3 bend = kForward;
};

}  // namespace tiptoe
