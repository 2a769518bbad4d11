#pragma once

#include "engine/describe/Member.h"
#include "engine/scene/Component.h"

// How a script names things in the game. What is not there is thrown as `Missing`.
namespace tiptoe::playtest {

/// By name or path; an active object is preferred.
Object& ObjectNamed(std::string_view path);

/// `Type.rest` or `Object:rest`, taken apart.
struct Target {
    static Target Named(std::string_view path);

    /// For `Type.rest` the first component of that type, an active one if there is any; else null.
    Component* component = nullptr;
    Object* object = nullptr;
    std::string_view rest;
};

/// `Type.field`, `Object:Type.field` or `Object:position.y`.
Member MemberNamed(std::string_view path);

/// The pixel where the player sees the middle of the object's collider, or a point in its own space; it fails as a
/// `Failure` when the object is not drawn or that point is off the screen.
Vec2 PixelOf(const Object& object, std::optional<Vec3> local);
/// Fails when something solid stands between the eye and that point.
void ExpectInSight(const Object& object, std::optional<Vec3> local, Vec2 pixel);

}  // namespace tiptoe::playtest
