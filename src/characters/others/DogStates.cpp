/*
 * Moves the dog between idling, growling, barking and eating, mostly by the player's distance. The
 * states read the distance and flags kept on Dog, and set its animation, sound and head turning as
 * they enter, run and leave. Idle leads to growling or barking, growling to either of the other
 * two, and barking back to idle; the eating state waits for something outside to replace it. A
 * bark that lasts also reaches Mom through a timed sequence.
 */
#include "characters/others/DogStates.h"

#include "characters/dad/Dad.h"
#include "characters/mom/Mom.h"
#include "characters/others/DogAudio.h"
#include "characters/others/DogHeadLookAt.h"
#include "core/interactions/Interactable.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "monetisation/ads/AdsManager.h"
#include "world/helpers/Followers.h"

namespace tiptoe {

namespace {

// Distances to the player.
constexpr float kWakesWithin = 10, kGnawsBeyond = 7, kGuardsWithin = 5;
// Growling starts below 2 but calms only above 2.3, so a player standing near the edge doesn't
// flip the state every frame.
constexpr float kGrowlsWithin = 2, kCalmsBeyond = 2.3f, kBarksWithin = 1.6f;
constexpr float kGuardsMeatWithin = 1.5f, kEatsOnBeyond = 1.7f;

constexpr float kSleepyAbove = 7;
constexpr int kGnawPercent = 30;
constexpr float kLastMorsel = 0.3f, kChewRate = 0.05f;

}  // namespace

void DogIdleState::OnEnter() {
    Log::Info("Dog Idle Enter");
    dad = Dad::Instance();
    dog->anim->SetBool("Growls", false);
    dog->StartStateCoroutine(IdleCoroutine());
}

void DogIdleState::OnUpdate() {
    // Once the player is caught the idle dog no longer reacts to him, not even by waking.
    if (!dad || dad->isPlayerCatched) return;
    const float distance = dog->distanceToPlayer;
    if (dog->doorGate->IsOpened() && distance < kGuardsWithin) dog->NextState(std::make_shared<DogBarkState>());
    if (dog->isSleep && distance < kWakesWithin) {
        dog->isSleep = false;
        dog->anim->SetBool("Sleep", false);
    }
    if (distance < kGrowlsWithin) dog->NextState(std::make_shared<DogGrowlsState>());
}

void DogIdleState::OnExit() {
    Log::Info("Dog Idle Exit");
    dog->anim->SetBool("Sleep", false);
    // Drops a gnaw that was asked for but hasn't begun, so it can't start in the next state.
    dog->anim->ResetTrigger("Gnaw");
}

Sequence DogIdleState::IdleCoroutine() {
    for (;;) {
        // Starting from 0, a dog needs about 175 waking seconds at 0.04 a second to pass 7.
        if (dog->desireToSleep > kSleepyAbove && dog->distanceToPlayer > kWakesWithin) {
            dog->anim->SetBool("Sleep", true);
            dog->isSleep = true;
        }
        float gnawing = 0;
        if (Random::Range(0, 100) < kGnawPercent && dog->haveStick && !dog->isSleep &&
            dog->distanceToPlayer > kGnawsBeyond) {
            dog->headLookAt->ToggleIsLooking(false);
            dog->anim->SetTrigger("Gnaw");
            gnawing = 4.5f;
        }
        // Zero without a gnaw, so a round lasts about 10 seconds, or 14.5 with one.
        co_await Seconds(gnawing);
        dog->headLookAt->ToggleIsLooking(true);
        co_await Seconds(10);
    }
}

void DogGrowlsState::OnEnter() {
    Log::Info("Dog Growls Enter");
    dog->headLookAt->ToggleIsLooking(true);
    dog->dogAudio->StartGrowls();
    dog->anim->SetBool("Growls", true);
}

void DogGrowlsState::OnUpdate() {
    dog->headLookAt->ToggleIsLooking(true);
    if (dog->distanceToPlayer > kCalmsBeyond) {
        dog->StartIdleState();
    } else if (dog->distanceToPlayer < kBarksWithin) {
        dog->NextState(std::make_shared<DogBarkState>());
    }
}

void DogGrowlsState::OnExit() {
    Log::Info("Dog Growls Exit");
    // Ends the sound only. The animator's Growls flag stays up until the idle or eating state
    // clears it on entry.
    dog->dogAudio->StopGrowls();
}

void DogBarkState::OnEnter() {
    Log::Info("Dog Bark Enter");
    dog->isBarking = true;
    dog->headLookAt->ToggleIsLooking(true);
    dog->dogAudio->StartBark();
    dog->anim->SetBool("Bark", true);
    dog->StartStateCoroutine(BigNoiseCoroutine());
}

void DogBarkState::OnUpdate() {
    dog->headLookAt->ToggleIsLooking(true);
    if (dog->distanceToPlayer <= kGuardsWithin) {
        // Each approach within 5 refills the timer, so the dog calms down only after 30 unbroken
        // seconds beyond that.
        timerBark = kBarkSeconds;
    } else if (timerBark > 0) {
        timerBark -= Time::Delta();
    } else {
        dog->StartIdleState();
    }
}

void DogBarkState::OnExit() {
    Log::Info("Dog Bark Exit");
    dog->isBarking = false;
    // Cancels a report still waiting: a bark cut short before 3 seconds never reaches Mom.
    dog->StopStateCoroutine();
    dog->dogAudio->StopBark();
    dog->anim->SetBool("Bark", false);
}

Sequence DogBarkState::BigNoiseCoroutine() {
    const Ref<Mom> mom = Mom::Instance();
    if (!mom) co_return;
    co_await Seconds(3);
    // A mother at home gets one big noise and the sequence ends. Otherwise she gets a little
    // noise, and a second one 2 seconds later if the dog still sees the player and he isn't in the
    // house.
    if (mom->isAtHome) {
        mom->MadeBigNoise("Yard");
        co_return;
    }
    mom->ForceMadeLittleNoise();
    co_await Seconds(2);
    if (dog->headLookAt->isTargetInSight && !mom->isPlayerAtHome) mom->ForceMadeLittleNoise();
}

void DogEatingState::OnEnter() {
    Log::Info("Dog Eating Enter");
    AdsManager::Analytics("Dog Eat Meat");
    dog->anim->SetBool("Growls", false);
    dog->anim->SetBool("Eat", true);
    dog->headLookAt->ToggleIsLooking(false);
}

void DogEatingState::OnUpdate() {
    // Raised by Dog::StartEatMeat and lowered by FinishMeat; before and after that the state only
    // waits.
    if (!dog->isEating) return;
    // The state's own flag, not the dog's: the exchange yields false just once, so the sound
    // starts on the first frame of chewing.
    if (!std::exchange(isEating, true)) dog->dogAudio->StartEating();

    const Vec3 left = dog->meat->LocalScale();
    if (left.x < kLastMorsel) return FinishMeat();
    // Two thresholds again: at 1.6 the dog goes on with whatever it was doing, growling or eating.
    const bool growls = isGrowls ? dog->distanceToPlayer <= kEatsOnBeyond : dog->distanceToPlayer < kGuardsMeatWithin;
    if (growls != isGrowls) SetGrowling(growls);
    // Each frame takes a share of what is left, so the size would only creep toward zero; hence
    // the cutoff at 0.3. From scale 1 that takes about 24 seconds of chewing.
    if (!growls) dog->meat->SetLocalScale(Lerp(left, Vec3(0), kChewRate * Time::Delta()));
}

void DogEatingState::FinishMeat() {
    dog->meat->SetLocalScale(Vec3(0));
    dog->copyTransformMeat->SetEnabled(false);
    dog->isEating = false;
    dog->anim->SetBool("Eat", false);
    dog->dogAudio->StopEating();
}

void DogEatingState::SetGrowling(bool growls) {
    isGrowls = growls;
    dog->anim->SetBool("Growls", growls);
    if (growls) {
        dog->dogAudio->StartGrowls();
        // Only this branch silences the other noise itself, as StartEating already fades the
        // growl.
        dog->dogAudio->StopEating();
    } else {
        dog->dogAudio->StartEating();
    }
}

void DogEatingState::OnExit() {
    Log::Info("Dog Eating Exit");
    dog->anim->SetBool("Growls", false);
    dog->anim->SetBool("Eat", false);
}

}  // namespace tiptoe
