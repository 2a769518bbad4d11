#pragma once

#include "core/interactions/InteractionCompanion.h"

namespace tiptoe {

class Collider;
class Rigidbody;

/// A box that the player lifts in both hands and sets down again. Opening its interactable lifts it and closing sets
/// it down, on the ground ahead or squarely on top of another such box, so that boxes stack into steps. Where there
/// is no room for it, he keeps it and is told so. Its body stays kinematic: it is placed, never knocked about.
class Carryable : public InteractionCompanion {
public:
    static void Describe(Type<Carryable>& type);

    void OnCreate() override;
    void OnLateUpdate() override;

    bool IsCarried() const { return carried; }
    /// Ignores the hand for a moment.
    void HandsOff();

    /// Its edge; it stands on its origin.
    float size = 0.7f;
    /// How far ahead of the eyes it is held, and set down.
    float holdDistance = 1.1f, setDownDistance = 1;
    /// The phrase for a spot where it will not go.
    std::string noRoomText = "noRoomThere";

private:
    void Lift();
    /// False, and nothing moves, when there is no room for it ahead.
    bool SetDown();
    void Hold();
    /// Where it would stand if set down now, and the box that it would stand on, if any.
    bool FindSpot(Vec3& position, Quat& rotation) const;

    Ref<Rigidbody> body;
    Ref<Collider> collider;
    bool carried = false;
    int restingLayer = 0;
    float handsOffUntil = 0;
};

}  // namespace tiptoe
