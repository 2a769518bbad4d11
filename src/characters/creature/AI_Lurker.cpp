/*
 * Steers a creature between roaming and pursuit. Each update tests whether the target is in sight;
 * a sighting refills a countdown, and pursuit goes on until that runs out, after which Roam takes
 * over. Both paths drive the same NavAgent. Coming close enough during pursuit takes control from
 * the player, flags the session for a wake-up and schedules the level load.
 */
#include "characters/creature/AI_Lurker.h"

#include "characters/framework/PhraseGroup.h"
#include "characters/others/AIGetRandomPoint.h"
#include "core/player/FP_Control.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "monetisation/services/SessionManager.h"

namespace tiptoe {

namespace {

constexpr float kPatience = 15, kArrivedWithin = 1, kWakesAfter = 3;
constexpr const char* kCry = "Mooom!";

}  // namespace

void AI_Lurker::Describe(Type<AI_Lurker>& type) {
    using T = AI_Lurker;
    type.Field("targetTransform", &T::targetTransform).Field("_FP_Control", &T::_FP_Control);
    type.Field("playerPhraseGroup", &T::playerPhraseGroup).Field("_source", &T::_source);
    type.Field("_AIGetRandomPoint", &T::_AIGetRandomPoint).Field("catchEvent", &T::catchEvent);
    type.Field("radiusRayCast", &T::radiusRayCast)
        .Field("layerMask", &T::layerMask)
        .Field("catchDistance", &T::catchDistance);
    type.Field("timerPursuitTarget", &T::timerPursuitTarget).Field("currentTimeTimer", &T::currentTimeTimer);
    type.Field("detectPlayer", &T::detectPlayer).Field("isCatch", &T::isCatch);
    type.Operation("CancelWakeUp", &T::CancelWakeUp).Operation("LoadLevelA", &T::LoadLevelA);
}

void AI_Lurker::OnStart() {
    agent = Owner().Get<NavAgent>();
    SetNewPoint();
}

void AI_Lurker::OnCheckContent() { playerPhraseGroup->CheckGroup(*this, kCry); }

void AI_Lurker::OnUpdate() {
    detectPlayer = DetectPlayer(*targetTransform);
    if (detectPlayer) {
        // With the default of 3, pursuit outlasts the last sighting by about three seconds.
        currentTimeTimer = timerPursuitTarget;
        // Roam clears isPlayed, so the sound starts once per chase; nothing here clears
        // sayPhraseMom, so the cry comes only once.
        if (!std::exchange(isPlayed, true)) _source->Play();
        PursuitTarget();
        if (!std::exchange(sayPhraseMom, true)) playerPhraseGroup->PlayPhraseName(kCry);
        return;
    }
    // Counted only while the target is unseen: a roaming point not reached within 15 seconds is
    // given up for another.
    idleTime += Time::Delta();
    if (idleTime > kPatience) SetNewPoint();
    if (currentTimeTimer <= 0) return Roam();
    currentTimeTimer -= Time::Delta();
    PursuitTarget();
    Log::Info("No Detect");
}

// The range test spares a raycast for distant targets. The ray must then hit something tagged
// Player; another object hit in its place hides him.
bool AI_Lurker::DetectPlayer(const Object& target) const {
    const Vec3 eye = Owner().Position(), toTarget = target.Position() - eye;
    if (Length(toTarget) > radiusRayCast) return false;
    const std::optional<RayHit> hit = Physics::Raycast(eye, toTarget, radiusRayCast, layerMask);
    return hit && hit->object->HasTag("Player");
}

void AI_Lurker::PursuitTarget() {
    agent->SetDestination(targetTransform->Position());
    if (Distance(Owner().Position(), targetTransform->Position()) >= catchDistance) return;
    _FP_Control->EnableController(false);
    // The event and the delayed load happen once, but the wake-up flag below is raised again on
    // every update spent within reach, even after CancelWakeUp.
    if (!std::exchange(isCatch, true)) {
        catchEvent.Invoke();
        CallLater("LoadLevelA", kWakesAfter);
    }
    SessionManager::Instance->needWakeUp = true;
}

void AI_Lurker::Roam() {
    isPlayed = false;
    if (Distance(Owner().Position(), currentTargetPosition) > kArrivedWithin)
        return agent->SetDestination(currentTargetPosition);
    Log::Info("SetNewPoint");
    SetNewPoint();
}

void AI_Lurker::SetNewPoint() {
    currentTargetPosition = _AIGetRandomPoint->GetRandomPoint();
    idleTime = 0;
}

void AI_Lurker::CancelWakeUp() { SessionManager::Instance->needWakeUp = false; }

void AI_Lurker::LoadLevelA() { Scenes::Load("GamePlay"); }

}  // namespace tiptoe
