#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Renderer;

/// A lamp. It lights the room it stands in, or the outdoors, and nothing beyond.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);
    void OnEnable() override;
    void OnDisable() override;

    Color color{1, 0.9f, 0.74f};
    float intensity = 1;
    /// Metres at which it has faded to nothing.
    float range = 6;
    /// Above 0 it shines along +Z in a cone this many degrees wide.
    float spotAngle = 0;
    /// Goes out while its room is unlit.
    bool switched = true;
};

/// An upright box, reaching to the middle of a room's walls, within which the room's own light holds instead of the
/// outdoors'. Where two overlap, the smaller one holds.
class RoomLighting : public Component {
public:
    static void Describe(Type<RoomLighting>& type);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Bounds Box() const;
    bool IsLit() const;

    Vec3 size{4, 2.8f, 4};
    Vec3 center{0};
    /// The lamps' light as the walls throw it back, while the room is lit.
    Color lamplight{0.62f, 0.56f, 0.48f};
    /// The share of the sky's light that comes in.
    float daylight = 0.4f;
    bool lit = true;
    /// The room is lit only while this renderer's light-map index is 1. By default the one on the same object.
    Ref<Renderer> follows;
};

}  // namespace tiptoe
