#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Layers.h"

namespace tiptoe {

class Collider;
class Object;

/// Where a ray or a swept sphere met a collider. The pointers hold until the end of the frame.
struct RayHit {
    Collider* collider = nullptr;
    Object* object = nullptr;  ///< The collider's object.
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

enum class Triggers { Hit, Ignore };

/// Questions to the physical world, and its gravity. A cast ignores any shape that it starts inside.
/// Directions need not be normalised; a zero direction hits nothing.
namespace Physics {

/// Every layer but IgnoreRaycast.
inline constexpr LayerMask kDefaultLayers = ~LayerMask::Of(2);

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance = kInfinity,
                              LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Hit);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kDefaultLayers,
                               Triggers triggers = Triggers::Hit);
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = kInfinity,
                                 LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Hit);

/// Replaces `hits` with one hit for each collider along the ray, nearest first.
void RaycastAll(std::vector<RayHit>& hits, Vec3 origin, Vec3 direction, float distance = kInfinity,
                LayerMask layers = kDefaultLayers, Triggers triggers = Triggers::Hit);

/// Replace `found` with the colliders that overlap the volume, oldest first.
void OverlapSphere(std::vector<Collider*>& found, Vec3 center, float radius, LayerMask layers = kDefaultLayers,
                   Triggers triggers = Triggers::Hit);
void OverlapBox(std::vector<Collider*>& found, const Bounds& box, LayerMask layers = kDefaultLayers,
                Triggers triggers = Triggers::Hit);

/// How far apart two colliders are, negative when they overlap; `reach` when they are at least that far apart or either
/// is not in the world.
float Separation(const Collider& a, const Collider& b, float reach);

/// Every enabled collider on an active object, oldest first.
std::vector<Collider*> Colliders();

/// The layers that the project's collision matrix lets this one touch.
LayerMask LayersTouchedBy(int layer);

Vec3 Gravity();
void SetGravity(Vec3 gravity);

}  // namespace Physics

}  // namespace tiptoe
