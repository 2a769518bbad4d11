/*
 * Raises the barrel's water surface while the hose is in the barrel and the tap is open, and keeps
 * jets, sounds and animation in step. The two setters store a flag and call UpdateState, which
 * settles the garden jet and then hands over to Pour or StopPouring. OnUpdate moves the surface
 * and calls UpdateState once more when the barrel fills. Watering sounds run apart from this,
 * through their own fade.
 */
#include "world/props/Filling_Water.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "world/audio/SourceFade.h"

namespace tiptoe {
namespace {

// World heights of the surface.
constexpr float kFullLevel = 0.6867f, kAfloatLevel = 0.04f;
// At this pace the climb from kAfloatLevel to kFullLevel, 0.6467 in height, takes about 65 seconds
// of pouring.
constexpr float kRisePerSecond = 0.01f;
constexpr float kSplashVolume = 0.5f, kFadeSeconds = 2;

}  // namespace

void Filling_Water::Describe(Type<Filling_Water>& type) {
    using T = Filling_Water;
    type.Field("anim", &T::anim).Field("particleWater", &T::particleWater);
    type.Field("particleWaterGarden", &T::particleWaterGarden).Field("particleWaterOut", &T::particleWaterOut);
    type.Field("hoseWaterGroundSource", &T::hoseWaterGroundSource).Field("wateringSource", &T::wateringSource);
    type.Field("hoseWaterBarrelSource", &T::hoseWaterBarrelSource)
        .Field("barrelWaterGroundSource", &T::barrelWaterGroundSource);
    type.Field("fullBarrelWaterClip", &T::fullBarrelWaterClip).Field("hoseInBarrel", &T::hoseInBarrel);
    type.Field("waterIsOpened", &T::waterIsOpened).Field("isBarrelFull", &T::isBarrelFull);
    type.Operation("HoseInBarrel", &T::HoseInBarrel).Operation("WaterIsOpened", &T::WaterIsOpened);
    type.Operation("StartWatering", &T::StartWatering).Operation("StopWatering", &T::StopWatering);
}

void Filling_Water::OnUpdate() {
    if (isBarrelFull || !IsPouring()) return;
    // The height is tested before the step, so the surface may end up to one frame's rise above
    // the full level.
    if (Owner().Position().y < kFullLevel)
        return Owner().SetPosition(Owner().Position() + kUp * kRisePerSecond * Time::Delta());
    // No method here clears this again, so the surface stops for good and later pours go straight
    // to overflowing.
    isBarrelFull = true;
    UpdateState();
}

void Filling_Water::HoseInBarrel(bool on) {
    hoseInBarrel = on;
    UpdateState();
}

void Filling_Water::WaterIsOpened(bool on) {
    waterIsOpened = on;
    UpdateState();
}

void Filling_Water::StartWatering() {
    wateringSource->Play();
    FadeTo(wateringCoroutine, *wateringSource, kSplashVolume);
}

void Filling_Water::StopWatering() { FadeTo(wateringCoroutine, *wateringSource, 0); }

void Filling_Water::UnPauseAudioWater() {
    // StopPouring pauses this same source, so lifting the game's pause must not wake it when
    // nothing pours.
    if (IsPouring()) hoseWaterBarrelSource->UnPause();
}

void Filling_Water::UpdateState() {
    if (waterIsOpened && !hoseInBarrel) {
        particleWaterGarden->Play();
        hoseWaterGroundSource->Play();
    } else {
        particleWaterGarden->Stop();
        hoseWaterGroundSource->Stop();
    }
    IsPouring() ? Pour() : StopPouring();
}

void Filling_Water::Pour() {
    anim->Play("Item_Swim");
    particleWater->Play();
    // UpdateState may come here while already pouring; the test keeps the sound from starting
    // over.
    if (!hoseWaterBarrelSource->IsPlaying()) hoseWaterBarrelSource->Play();
    if (!isBarrelFull) return;
    particleWaterOut->Play();
    // Once full, the overflow clip takes the place of the filling sound on the same source.
    hoseWaterBarrelSource->PlayClip(fullBarrelWaterClip);
    barrelWaterGroundSource->Play();
    FadeTo(barrelWaterGroundCoroutine, *barrelWaterGroundSource, kSplashVolume);
}

void Filling_Water::StopPouring() {
    // Above 0.04 things float and rock slowly; at or below it they stay put.
    anim->Play(Owner().Position().y > kAfloatLevel ? "Item_Swim_Slow" : "Item_Swim_Stay");
    particleWater->Stop();
    particleWaterOut->Stop();
    hoseWaterBarrelSource->Pause();
    FadeTo(barrelWaterGroundCoroutine, *barrelWaterGroundSource, 0);
}

void Filling_Water::FadeTo(SequenceSlot& slot, AudioSource& source, float volume) {
    // Restarting the slot replaces a fade still under way, so an opposite one doesn't pull at the
    // same volume. Fading to 0 also stops the source.
    slot.Restart(*this, Fade(source, {.volume = volume, .duration = kFadeSeconds, .stopsWhenSilent = volume == 0}));
}

}  // namespace tiptoe
