/*
 * Ties the friend's component to his states. Creation publishes the instance, collects his marks
 * and starts the idle state; each update then drives the current state before easing the movement
 * that the state asked for. The public operations mostly just switch states, and the states reach
 * back to him through Instance().
 */
#include "characters/others/Zavaru.h"

#include "characters/framework/HeadLookAt.h"
#include "characters/framework/PhraseGroup.h"
#include "characters/framework/PhraseManager.h"
#include "characters/others/FishmanStates.h"
#include "characters/others/ZavaruStates.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "world/events/EventMaganger.h"

namespace tiptoe {

void Zavaru::Describe(Type<Zavaru>& type) {
    using T = Zavaru;
    type.Base<Walker>().Field("agentZavaru", &T::agent).Field("animZavaru", &T::anim);
    type.Field("fpCamera", &T::fpCamera).Field("fpListener", &T::fpListener).Field("head", &T::head);
    type.Field("currentWayPoint", &T::currentWayPoint).Field("mouth", &T::mouth).Field("phraseGroup", &T::phraseGroup);
    type.Operation("StartRunaway", &T::StartRunaway).Operation("ZavaruReset", &T::ZavaruReset);
    type.Operation("DisableState", &T::DisableState).Operation("StartDelayDisableState", &T::StartDelayDisableState);
}

Zavaru* Zavaru::Instance() { return instance.Get(); }

// The event is a function-local static, built on first use, so listeners can subscribe before he
// exists and it outlives him.
Event<>& Zavaru::OnEndingDoor() {
    static Event<> event;
    return event;
}

Event<>& Zavaru::OnLedOut() {
    static Event<> event;
    return event;
}

void Zavaru::OnCreate() {
    // The claim must come before the idle state is made, because ZavaruState takes its reference
    // from Instance() on construction.
    instance.Claim(*this);
    Walker::OnCreate();
    eventManager = Owner().Get<EventMaganger>();
    lookAt = Owner().Get<AI_LookAt>();
    TakeWayPoints<WayPointZavaru>();
    stateMachine.Initialize(std::make_shared<ZavaruIdleState>());
}

void Zavaru::OnUpdate() {
    // While the agent is disabled the whole update is skipped, so the state's countdowns and
    // distance checks stand still too.
    if (!agent->IsEnabled()) return;
    stateMachine.Update();
    LogicBodyLookAtPoint();
    EaseMovement();
}

// Covers the groups and lines that his states play; one added there belongs here as well.
void Zavaru::OnCheckContent() {
    for (const char* group : {kDayChatter, kNightChatter, kPartingWords}) phraseGroup->CheckGroup(*this, group);
    for (const int line : {kEndingLine, kNewYearLine}) PhraseManager::instance->CheckLine(*this, "Zavaru", line);
}

void Zavaru::StartRunaway() {
    NextState(std::make_shared<ZavaruRunawayState>());
    if (Fishman* fishman = Fishman::Instance()) fishman->NextState(std::make_shared<FishmanHideState>());
}

void Zavaru::DisableState() { NextState(std::make_shared<ZavaruDisableState>()); }

// Halts him and the running coroutine, but leaves the current state in place.
void Zavaru::ZavaruReset() {
    StopAgent();
    StopStateCoroutine();
}

}  // namespace tiptoe
