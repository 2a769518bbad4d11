#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace tiptoe {

/// A component whose surface a MeshCollider on the same object can take.
class MeshSource {
public:
    /// Appends three corners for each triangle, in the object's own space; cross(b - a, c - a) points outward.
    virtual void AppendTriangles(std::vector<Vec3>& corners) = 0;

protected:
    ~MeshSource() = default;
};

}  // namespace tiptoe
