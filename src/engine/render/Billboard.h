#pragma once

#include "engine/render/Material.h"
#include "engine/render/mesh/Mesh.h"

namespace tiptoe {

/// Adds a picture's rectangle: `right` and `up` reach from its middle to its edges. It is lit as if facing `normal`.
void AddBillboard(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, Vec3 normal, Color color);

/// White shapes on a clear ground.
enum class Speck { Soft, Round, Square, Star, Ring };

/// A blended, two-sided material that shows one speck.
Asset<Material> SpeckMaterial(Speck speck);

}  // namespace tiptoe
