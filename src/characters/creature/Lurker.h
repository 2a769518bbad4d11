#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class SpawnPrefabChildren;

/// The creature's body. It has no skeleton: it plants groups of legs ahead of itself, and keeps spent ones in a pool.
class Lurker : public Component {
public:
    static void Describe(Type<Lurker>& type);

    void OnStart() override { ResetLurker(); }
    void OnUpdate() override;

    void ResetLurker();
    /// A burst of legs lands around the victim, who then falls.
    void Attack(Object& target);
    void RequestLeg(Vec3 footPosition, float lifeTime);
    void RecycleLeg(Object& leg);

    /// Legs that are not yet half withdrawn, and legs that are nearly full grown.
    int legCount = 0, deployedLegs = 0;
    int minimumAnchoredParts = 0;
    int legResolution = 40;
    float maxLegDistance = 6.3f;
    Vec3 legPlacerOrigin{0}, velocity{0};

private:
    Vec3 NextFootCandidate() const;
    void NewLegCooldown();
    void EndCooldown();
    Sequence AttackRoutine();
    float RandomLifetime() const;

    Ref<Object> legPrefab, attackTarget;
    Ref<SpawnPrefabChildren> _spawnPrefabChildren;
    List<Ref<Object>> availableLegPool;
    int numberOfLegs = 5, partsPerLeg = 4, maxLegs = 0, minimumAnchoredLegs = 2;
    float minLegLifetime = 5, maxLegLifetime = 15;
    float newLegRadius = 3, minLegDistance = 4.5f;
    float minGrowCoef = 4.5f, maxGrowCoef = 6.5f;
    float newLegCooldown = 0.3f, cooldownEnds = 0;
    bool canCreateLeg = true;
};

/// Lets the body drift, and holds it above the ground.
class Movement : public Component {
public:
    static void Describe(Type<Movement>& type);

    void OnStart() override { myLurker = Owner().Get<Lurker>(); }
    void OnUpdate() override;

private:
    float height = 0.8f, velocityLerpCoef = 4;
    Vec3 velocity{0};
    Ref<Lurker> myLurker;
};

}  // namespace tiptoe
