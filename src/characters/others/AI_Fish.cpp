/*
 * Keeps fish swimming between tagged points by giving the navigation agent a new random
 * destination whenever the last one is reached. A scare raises the agent's speed and sends the
 * fish off to a tagged point, and arrival there restores the speed read in OnStart. ScaryFish
 * causes the scare from its trigger, while FishController switches fish on and off by number.
 */
#include "characters/others/AI_Fish.h"

#include "characters/others/AIGetRandomPoint.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"

namespace tiptoe {

void AI_Fish::Describe(Type<AI_Fish>& type) {
    using T = AI_Fish;
    type.Field("animator", &T::animator).Field("wayPointTag", &T::wayPointTag).Field("wayPoints", &T::wayPoints);
    type.Field("minBaseOffset", &T::minBaseOffset).Field("maxBaseOffset", &T::maxBaseOffset);
    type.Field("minScale", &T::minScale).Field("maxScale", &T::maxScale).Field("radius", &T::radius);
    type.Operation("Flee", &T::Flee);
}

void AI_Fish::OnStart() {
    agent = Owner().Get<NavAgent>();
    agent->baseOffset = Random::Range(minBaseOffset, maxBaseOffset);
    agent->stoppingDistance = 0.1f;
    agent->autoBraking = false;
    // Taken before a flight can raise the speed, since OnUpdate puts this value back on arrival.
    normalSpeed = agent->speed;
    Owner().SetLocalScale(Vec3(Random::Range(minScale, maxScale)));
    MoveToRandomWaypoint();
}

void AI_Fish::OnUpdate() {
    if (agent->RemainingDistance() > agent->stoppingDistance) return;
    MoveToRandomWaypoint();
    agent->speed = normalSpeed;
    animator->SetFloat("Speed", 1);
}

void AI_Fish::Flee() {
    animator->SetFloat("Speed", 3);
    agent->speed *= 10;
    // No radius here, unlike the normal swim, so a flight may cross to a distant point.
    const List<Object*> points = FindAllWithTag(wayPointTag);
    if (!points.empty()) agent->SetDestination(Random::Pick(points)->Position());
}

void AI_Fish::MoveToRandomWaypoint() { agent->SetDestination(GetRandomWaypointPosition()); }

Vec3 AI_Fish::GetRandomWaypointPosition() const {
    if (const Object* point = PickNearWithTag(wayPointTag, Owner().Position(), radius)) return point->Position();
    Log::Warning("Не удалось найти точки с тегом WayPointFish внутри заданного радиуса.");
    return Random::Pick(wayPoints)->Position();
}

void FishController::Describe(Type<FishController>& type) {
    type.Operation("SetAmountOfActiveFish", &FishController::SetAmountOfActiveFish);
}

void FishController::OnStart() {
    // Filled once at the start; until then SetAmountOfActiveFish has no fish to switch.
    for (AI_Fish* fish : Owner().GetAllInChildren<AI_Fish>()) fishList.push_back(fish);
}

void FishController::SetAmountOfActiveFish(int amount) {
    // The count drops once per fish, so the first ones in the list stay on. With amount 2 and four
    // fish the test sees 2, 1, 0, -1: on, on, off, off.
    for (const Ref<AI_Fish>& fish : fishList) fish->Owner().SetActive(amount-- > 0);
}

void ScaryFish::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Fish")) return;
    if (auto* fish = other.Owner().Get<AI_Fish>()) fish->Flee();
}

}  // namespace tiptoe
