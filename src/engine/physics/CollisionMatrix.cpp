/*
 * Builds a table with one mask of touchable layers for each layer, starting with everything
 * allowed and clearing the pairs that the physics settings exempt.
 */
#include "engine/physics/CollisionMatrix.h"

#include "engine/assets/Content.h"

namespace tiptoe {

namespace {

struct Exemption {
    static void Describe(Type<Exemption>& type) {
        type.Field("layer", &Exemption::layer).Field("passesThrough", &Exemption::passesThrough);
    }

    Layer layer;
    LayerMask passesThrough;
};

struct PhysicsSettings {
    static void Describe(Type<PhysicsSettings>& type) { type.Field("collisions", &PhysicsSettings::collisions); }

    List<Exemption> collisions;
};

}  // namespace

CollisionMatrix::CollisionMatrix() {
    rows.fill(LayerMask::All());
    const PhysicsSettings settings = ReadSettings<PhysicsSettings>("physics");
    for (const auto& [layer, passesThrough] : settings.collisions) {
        rows[layer.index].bits &= ~passesThrough.bits;
        // Each exemption is mirrored, so one entry serves both layers: if layer 3 passes through
        // 5, row 3 loses bit 5 and row 5 loses bit 3.
        for (int other = 0; other < kLayerCount; ++other) {
            if (passesThrough.Has(other)) rows[other].bits &= ~LayerMask::Of(layer.index).bits;
        }
    }
}

}  // namespace tiptoe
