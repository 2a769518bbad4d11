#pragma once

#include "core/interactions/InteractionCompanion.h"
#include "engine/time/Sequence.h"

namespace tiptoe {

class Collider;
class InteractionRaycaster;
class NavAgent;
class NavObstacle;
class Rigidbody;

/// A box that the player lifts in both hands and sets down again. Opening its interactable lifts it and closing sets
/// it down, on the ground ahead or squarely on top of another such box, so that boxes stack into steps. Where there
/// is no room for it, he keeps it and is told so; when his hands are taken from him, it drops. Its body stays
/// kinematic: it is placed, never knocked about.
///
/// Where it stands, characters walk round it. Where that would leave them no way through, as in a doorway, it is no
/// obstacle to their plans, and whoever walks into it puts it aside, off their way.
class Carryable : public InteractionCompanion {
public:
    static void Describe(Type<Carryable>& type);

    void OnCreate() override;
    void OnCheckContent() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool IsCarried() const { return carried; }
    /// Whether characters walk round it.
    bool IsInTheWay() const;
    /// Ignores the hand for a moment.
    void HandsOff();

    /// Its edge; it stands on its origin.
    float size = 0.7f;
    /// How far ahead of the eyes it is held, and set down.
    float holdDistance = 1.1f, setDownDistance = 1;
    /// The phrase for a spot where it will not go.
    std::string noRoomText = "noRoomThere";

private:
    /// The player's eyes, or null while his hands are not his own: in a cutscene, caught, frozen.
    const Object* Eyes();
    void Lift();
    /// False, and nothing moves, when there is no room for it ahead.
    bool SetDown(const Object& eyes);
    /// Lets go of it where it is, onto the ground below.
    void Drop();
    void Rest(Vec3 position, Quat rotation);
    /// Cuts it out of where characters walk, unless that closes a way through.
    void Block();
    bool ClosesAWay() const;
    /// Moves it out of the way of one who has walked into it, and the box on top of it to the ground.
    void PutAside(const NavAgent& walker);
    /// Moves it there over a moment, and sets it down.
    Sequence Slide(Vec3 spot);
    std::optional<Vec3> SpotAside(const NavAgent& walker) const;
    /// Whether it stands on the top of the other, squarely or turned.
    bool IsOn(const Carryable& other) const;
    bool IsOnABox() const;
    void Hold(const Object& eyes);
    /// Where it would stand if set down now: on the ground ahead, or squarely on the box there.
    bool FindSpot(const Object& eyes, Vec3& position, Quat& rotation) const;

    Ref<InteractionRaycaster> hand;
    Ref<Rigidbody> body;
    Ref<Collider> collider;
    Ref<NavObstacle> obstacle;
    SequenceSlot sliding;
    /// All the boxes, this one too, and all who walk by plan: the house's own, found once.
    List<Ref<Carryable>> boxes;
    List<Ref<const NavAgent>> walkers;
    bool carried = false;
    int restingLayer = 0;
    /// Where it was last found to be in the way or not.
    Vec3 judgedAt{kInfinity};
    float handsOffUntil = 0;
};

}  // namespace tiptoe
