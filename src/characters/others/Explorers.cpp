/*
 * Runs two characters who flee an enemy by the same rules. Explorer updates the current state each
 * frame and calls AvoidEnemy when the enemy is near; Vavi and Radu answer that call, and Observe,
 * with their own state classes. On creation each claims his instance, takes his marks and enters
 * an idle state.
 */
#include "characters/others/Explorers.h"

#include "characters/framework/PhraseGroup.h"
#include "characters/others/ExplorerStates.h"
#include "engine/animation/Animator.h"

namespace tiptoe {

void Explorer::Describe(Type<Explorer>& type) {
    using T = Explorer;
    type.Base<Walker>().Field("animator", &T::anim);
    type.Field("enemyTransform", &T::enemyTransform).Field("phraseGroup", &T::phraseGroup);
}

void Explorer::OnUpdate() {
    constexpr float kFleesWithin = 20;
    if (!agent) return;
    stateMachine.Update();
    // The state has already run, so a flight that ended in this frame with the enemy still within
    // 20 starts again at once.
    if (Distance(Position(), enemyTransform->Position()) < kFleesWithin && !IsIn<ExplorerAvoidEnemyState>())
        AvoidEnemy();
    EaseMovement();
}

void Explorer::OnCheckContent() {
    if (phraseGroup) phraseGroup->CheckGroup(*this, "Scream");
}

void Explorer::NextState(std::shared_ptr<State> state) {
    const State *next = state.get(), *current = stateMachine.currentState.get();
    // typeid compares the objects' real classes, so neither pointer may be null. Without an agent
    // the comparison is skipped.
    if (agent && typeid(*next) != typeid(*current)) Walker::NextState(std::move(state));
}

void Explorer::Scream() {
    // Sounds keep real time.
    if (Time::RealNow() < screamsUntil) return;
    phraseGroup->PlayPhraseName("Scream");
    // A phrase of 3 seconds begun at 100 blocks further screams until 103.
    screamsUntil = Time::RealNow() + phraseGroup->phraseTime;
}

Vavi* Vavi::Instance() { return instance.GetOrAdd("AI.Vavi.Vavi"); }

void Vavi::OnCreate() {
    instance.Claim(*this);
    Explorer::OnCreate();
    TakeWayPoints<WayPointVavi>();
    stateMachine.Initialize(std::make_shared<VaviIdleState>());
}

void Vavi::AvoidEnemy() { NextState(std::make_shared<VaviAvoidEnemyState>()); }

void Vavi::Observe() { NextState(std::make_shared<VaviObserveState>()); }

Radu* Radu::Instance() { return instance.GetOrAdd("AI.Radu.Radu"); }

void Radu::OnCreate() {
    instance.Claim(*this);
    Explorer::OnCreate();
    TakeWayPoints<WayPointRadu>();
    stateMachine.Initialize(std::make_shared<RaduIdleState>());
}

void Radu::OnCheckContent() {
    Explorer::OnCheckContent();
    // His last words, when the creature gets him.
    if (phraseGroup) phraseGroup->CheckGroup(*this, "Dead");
}

void Radu::AvoidEnemy() { NextState(std::make_shared<RaduAvoidEnemyState>()); }

void Radu::Observe() { NextState(std::make_shared<RaduObserveState>()); }

}  // namespace tiptoe
