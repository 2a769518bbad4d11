#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Object.h"

namespace tiptoe {
class MeshRenderer;
}

// What the player sees: what is drawn, whether or not it has a collider. Nothing here plays a frame.
namespace tiptoe::playtest {

/// The opaque things drawn in a part of the world, to ask what hides what there.
class DrawnThings {
public:
    /// Those whose bounds reach into `region`; all of them when it is empty.
    explicit DrawnThings(const Bounds& region = {});

    /// The nearest thing drawn across the line from `from` to `to`, leaving out what lies inside any of `leftOut`.
    const Object* Across(Vec3 from, Vec3 to, std::initializer_list<const Object*> leftOut) const;

private:
    /// A few neighbouring faces of one thing, in the world, with the box round them.
    struct Patch {
        Bounds bounds;
        std::vector<Vec3> corners;
    };
    struct Drawn {
        const Object* object;
        Bounds bounds;
        std::vector<Patch> patches;
    };
    std::vector<Drawn> drawn;
};

}  // namespace tiptoe::playtest
