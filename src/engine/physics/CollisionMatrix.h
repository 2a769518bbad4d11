#pragma once

#include <array>

#include "engine/describe/Type.h"
#include "engine/scene/Layers.h"

namespace tiptoe {

/// Which layers touch which, in contacts, in triggers and for the character controller: the section `physics` of
/// project.yaml. All do, unless it says otherwise.
class CollisionMatrix {
public:
    CollisionMatrix();

    LayerMask TouchedBy(int layer) const { return rows[layer]; }

private:
    std::array<LayerMask, kLayerCount> rows;
};

}  // namespace tiptoe
