/*
 * Carries out the explorers' flight and death. A flight chooses its mark once, on entry, and hands
 * over to Observe when he is within 1 of his destination. Death switches off both the explorer and
 * his agent, then plays the animation.
 */
#include "characters/others/ExplorerStates.h"

#include "characters/framework/PhraseGroup.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace tiptoe {

void ExplorerAvoidEnemyState::OnEnter() {
    explorer->anim->SetBool("isMove", true);
    explorer->StartAgent();
    explorer->SetPace(4, 5);
    // With no mark in reach he keeps his old destination, but still screams.
    if (const WayPoint* point = FleePoint()) explorer->SetNewDestination(point->Position());
    explorer->Scream();
}

const WayPoint* ExplorerAvoidEnemyState::FleePoint() const {
    const WayPoint* best = nullptr;
    float farthest = 0;
    for (const Ref<WayPoint>& mark : explorer->wayPoints) {
        const float fromEnemy = Distance(mark->Position(), explorer->enemyTransform->Position());
        // Ties keep the earlier mark: of three in reach, 12, 18 and 18 from the enemy, the second
        // wins.
        if (explorer->DistanceTo(*mark) > checkRadius || fromEnemy <= farthest) continue;
        best = mark.Get();
        farthest = fromEnemy;
    }
    return best;
}

void ExplorerAvoidEnemyState::OnUpdate() {
    constexpr float kSafeWithin = 1;
    if (Distance(explorer->Position(), explorer->agent->Destination()) < kSafeWithin) explorer->Observe();
}

void ExplorerAvoidEnemyState::OnExit() { explorer->anim->SetBool("isMove", false); }

void ExplorerDeadState::OnEnter() {
    explorer->SetEnabled(false);
    explorer->StopAgent();
    explorer->agent->SetEnabled(false);
    explorer->anim->Play("Dead");
}

void RaduDeadState::OnEnter() {
    ExplorerDeadState::OnEnter();
    explorer->phraseGroup->PlayPhraseName("Dead");
}

}  // namespace tiptoe
