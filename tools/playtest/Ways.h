#pragma once

#include <deque>

#include "Pilot.h"

// Finding the player's way. Nothing here plays a frame.
namespace tiptoe::playtest {

/// Points on the floor a short stride apart; the first is the next to walk to.
using Way = std::deque<Vec3>;

/// How high his eyes are over his feet, upright and crouching.
inline constexpr float kStandingEyes = 1.15f, kCrouchingEyes = 0.6f;

/// The point of an object to look at from `eyes`: one where the crosshair would rest on it, if there is any.
Vec3 AimPoint(const Object& object, Vec3 eyes);

/// These fail when the walkable mesh leads nowhere near.
Way WayTo(const Pilot& pilot, Vec3 point);
/// To where the object is in sight and within reach; or onto it, if it is only a mark or a zone.
Way WayTo(const Pilot& pilot, const Object& object);

/// The floor where he has room to stand within `reach` of a point, seen from above, and can walk to from here.
std::vector<Vec3> SpotsNear(const Pilot& pilot, Vec3 point, float reach);

/// Bends the start of the way round what the mesh does not know: an open door, a crate, a parent. False if it cannot.
bool FindDetour(const Pilot& pilot, Way& way);
/// The shortest way to somewhere at least `distance` from a point; empty if he is penned in.
Way WayClearOf(const Pilot& pilot, Vec3 point, float distance);

}  // namespace tiptoe::playtest
