/*
 * Keeps a body standing on legs that it plants ahead of its movement. Movement supplies the
 * velocity; Lurker turns it into foot positions, checks them against the ground, and takes legs
 * from a pool or instantiates them. Legs report back through the public counts and RecycleLeg, and
 * the counts in turn limit planting and withdrawal. Attack uses the same legs, aimed at a victim.
 */
#include "characters/creature/Lurker.h"

#include "characters/creature/Footing.h"
#include "characters/creature/Leg.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Find.h"
#include "engine/scene/Prefabs.h"
#include "world/helpers/Spawners.h"

namespace tiptoe {

void Lurker::Describe(Type<Lurker>& type) {
    using T = Lurker;
    type.Field("legPrefab", &T::legPrefab).Field("_spawnPrefabChildren", &T::_spawnPrefabChildren);
    type.Field("numberOfLegs", &T::numberOfLegs).Field("partsPerLeg", &T::partsPerLeg);
    type.Field("minimumAnchoredLegs", &T::minimumAnchoredLegs).Field("legResolution", &T::legResolution);
    type.Field("minLegLifetime", &T::minLegLifetime).Field("maxLegLifetime", &T::maxLegLifetime);
    type.Field("newLegRadius", &T::newLegRadius).Field("minLegDistance", &T::minLegDistance);
    type.Field("minGrowCoef", &T::minGrowCoef).Field("maxGrowCoef", &T::maxGrowCoef);
    type.Field("newLegCooldown", &T::newLegCooldown)
        .Field("legCount", &T::legCount)
        .Field("deployedLegs", &T::deployedLegs);
    type.Operation("Attack", &T::Attack).Operation("ResetLurker", &T::ResetLurker);
}

// Derives the limits from the fields, so later changes to those need another reset. The defaults
// give 5 * 4 = 20 legs, 2 * 4 = 8 anchored parts and a reach of 3 * 2.1 = 6.3.
void Lurker::ResetLurker() {
    constexpr float kReachPerRadius = 2.1f;
    for (Leg* leg : FindAll<Leg>()) {
        leg->Owner().SetActive(false);
        leg->Owner().Destroy();
    }
    legCount = deployedLegs = 0;
    maxLegs = numberOfLegs * partsPerLeg;
    minimumAnchoredParts = minimumAnchoredLegs * partsPerLeg;
    maxLegDistance = newLegRadius * kReachPerRadius;
    velocity = Footing::RandomOnFloor();
}

void Lurker::OnUpdate() {
    if (!canCreateLeg && Time::Now() >= cooldownEnds) EndCooldown();
    if (!canCreateLeg) return;
    const Vec3 body = Owner().Position();
    legPlacerOrigin = body + Normalized(velocity) * newLegRadius;
    // Leaves room for a whole group: with 20 and 4, planting stops once more than 16 legs count.
    if (legCount > maxLegs - partsPerLeg) return;

    const std::optional<Vec3> ground = Footing::GroundUnder(NextFootCandidate(), 10);
    // No cooldown has begun yet, so the next update tries another random point.
    if (!ground) return;
    const std::optional<RayHit> obstacle = Footing::Between(body, *ground);
    const float lifeTime = RandomLifetime();
    NewLegCooldown();
    // The parts of a group share foot and lifetime, but each draws its own growth rate. An
    // obstacle on the way becomes the foothold.
    for (int part = 0; part < partsPerLeg; ++part) RequestLeg(obstacle ? obstacle->point : *ground, lifeTime);
}

// At speeds above 1, a point behind the body is mirrored to the front. With the defaults, 3 is
// less than 4.5, so the reach is then set to 4.5. Averaging it with an equally long heading halves
// the angle: 80 degrees off course becomes 40.
Vec3 Lurker::NextFootCandidate() const {
    const Vec3 heading = Normalized(velocity), ahead = heading * newLegRadius;
    Vec3 reach = ahead + Footing::RandomOnFloor() * newLegRadius;
    if (Length(velocity) > 1 && Angle(velocity, reach) > 90) reach = -reach;
    if (Length(Flat(ahead)) < minLegDistance) reach = Normalized(reach) * minLegDistance;
    if (Angle(velocity, reach) > 45) reach = (reach + heading * Length(reach)) / 2.f;
    return Owner().Position() + reach;
}

void Lurker::NewLegCooldown() {
    canCreateLeg = false;
    cooldownEnds = Time::Now() + newLegCooldown;
}

void Lurker::EndCooldown() {
    if (_spawnPrefabChildren) _spawnPrefabChildren->Spawn();
    canCreateLeg = true;
}

float Lurker::RandomLifetime() const { return Random::Range(minLegLifetime, maxLegLifetime); }

// Does not check maxLegs, so an attack can go beyond the limit that OnUpdate keeps.
void Lurker::RequestLeg(Vec3 footPosition, float lifeTime) {
    if (availableLegPool.empty())
        availableLegPool.push_back(Instantiate(*legPrefab, Owner().Position(), Euler(0, 0, 0), &Owner()));
    Object& leg = *availableLegPool.back();
    availableLegPool.pop_back();
    leg.SetActive(true);
    leg.Require<Leg>().Initialize(footPosition, Random::Range(minGrowCoef, maxGrowCoef), *this, lifeTime);
}

void Lurker::RecycleLeg(Object& leg) {
    availableLegPool.push_back(leg);
    leg.SetActive(false);
}

void Lurker::Attack(Object& target) {
    attackTarget = target;
    StartSequence(AttackRoutine());
}

Sequence Lurker::AttackRoutine() {
    constexpr float kSpread = 0.5f;
    // Its own copy: a second victim must not take the place of the first.
    const Ref<Object> victim = attackTarget;
    victim->SetRotation(LookRotation(Flat(Owner().Position() - victim->Position())));
    for (int i = 0; i < numberOfLegs; ++i) {
        // The position is read anew for each leg, so the burst follows a moving victim. Five legs
        // at 0.1 seconds and the final second make the fall come about 1.5 seconds after the
        // start.
        const Vec3 foot = victim->Position() + Footing::RandomOnFloor() * kSpread;
        RequestLeg(foot, RandomLifetime());
        co_await Seconds(0.1f);
    }
    co_await Seconds(1);
    if (Animator* animator = victim->Get<Animator>()) {
        // One who has fallen already does not get up to fall again.
        if (animator->StateName() != "Dead") animator->Play("Dead");
    } else {
        Log::Warning("Animator component not found on target.");
    }
}

void Movement::Describe(Type<Movement>& type) {
    using T = Movement;
    type.Field("height", &T::height).Field("velocity", &T::velocity).Field("velocityLerpCoef", &T::velocityLerpCoef);
}

void Movement::OnUpdate() {
    // Passed on every update, replacing the random velocity that ResetLurker sets.
    myLurker->velocity = velocity;
    Vec3 position = Owner().Position() + velocity * Time::Delta();
    if (const std::optional<Vec3> ground = Footing::GroundUnder(position, 5)) {
        // Height eases toward the ground's level plus the clearance; where no ground is found,
        // only the velocity changes it.
        position.y = Lerp(position.y, ground->y + height, velocityLerpCoef * Time::Delta());
    }
    Owner().SetPosition(position);
}

}  // namespace tiptoe
