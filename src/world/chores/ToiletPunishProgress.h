#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Animator;

/// How far the toilet is scrubbed, for the mother's punishment.
class ToiletPunishProgress : public Component {
public:
    static void Describe(Type<ToiletPunishProgress>& type);

    void OnCreate() override { instance = this; }
    void OnUpdate() override;

    static inline Ref<ToiletPunishProgress> instance;

    /// The brush in the player's hand, and what it had better not touch.
    Ref<Object> ershikInHand, momFace;
    /// From 0 to 1.
    float progress = 0;

private:
    /// One cycle of it is the whole job.
    Ref<Animator> animator;
};

}  // namespace tiptoe
