/*
 * Props that make noise, two of which alert whoever listens to LoudNoises, naming the place. The
 * kettle runs two sequences from its gas valve, one for the heating stages and one for the start
 * sound's volume. The radio keeps its batteries and switch as flags and acts on them in
 * UpdateState once all three batteries are in. The key in the vase rattles by distance moved and
 * by contact, limited by a shared delay.
 */
#include "world/props/Noisemakers.h"

#include "core/interactions/Interactable.h"
#include "engine/base/PerRun.h"
#include "engine/render/MeshRenderer.h"
#include "world/props/Watchers.h"

namespace tiptoe {
namespace {

// The whistle comes 1 + 12 = 13 seconds after lighting. The 10 seconds to hot only decide which
// sound ends the heating.
constexpr float kSecondsToHiss = 1, kSecondsToBoil = 12, kSecondsToHot = 10, kKettleFadeSeconds = 3;
constexpr float kRadioNoiseDelay = 2;

struct Noises {
    Event<std::string_view> loud;
};

void AlertMom(std::string_view place) { LoudNoises().Raise(place); }

}  // namespace

Event<std::string_view>& LoudNoises() { return PerRun<Noises>().loud; }

void Kattle::Describe(Type<Kattle>& type) {
    using T = Kattle;
    type.Field("kettle", &T::kettle).Field("gasValve", &T::gasValve).Field("sourceStart", &T::sourceStart);
    type.Field("sourceLoop", &T::sourceLoop).Field("sourceEnd", &T::sourceEnd);
}

void Kattle::OnEnable() {
    gasValve->OnOpen.Add(this, &Kattle::StartKettleHeating);
    gasValve->OnClose.Add(this, &Kattle::StopKettleHeating);
}

void Kattle::OnDisable() {
    if (gasValve) gasValve->Unsubscribe(*this);
}

void Kattle::StartKettleHeating() {
    heatingTime = Time::Now();
    heatingCoroutine.Restart(*this, Heat());
    fadeCoroutine.Restart(*this, FadeIn());
}

void Kattle::StopKettleHeating() {
    kettle->ForceClose();
    // Stopping the sequence at whichever wait it has reached keeps a kettle turned off early from
    // alerting anyone.
    heatingCoroutine.Stop();
    fadeCoroutine.Stop();
    // Gas shut off after 6 seconds fades out the start sound; after 15 it cuts the loop and plays
    // the end sound.
    if (Time::Now() - heatingTime < kSecondsToHot) return fadeCoroutine.Restart(*this, FadeOut());
    sourceLoop->Stop();
    sourceEnd->Play();
}

Sequence Kattle::Heat() {
    co_await Seconds(kSecondsToHiss);
    sourceStart->Play();
    co_await Seconds(kSecondsToBoil);
    kettle->ForceOpen();
    AlertMom("Kitchen");
    sourceLoop->Play();
}

Sequence Kattle::FadeIn() {
    // From silence there is no volume to take the pace from.
    const float pace = (sourceStart->volume > 0 ? sourceStart->volume : defaultVolume) / kKettleFadeSeconds;
    // This matters when the gas is relit during a fade-out; at the default volume the loop is
    // skipped. The pace follows the starting volume: toward 1, a start at 0.5 takes 3 seconds and
    // one at 0.25 takes 9.
    while (sourceStart->volume < defaultVolume) {
        sourceStart->volume += pace * Time::Delta();
        co_await NextFrame();
    }
    sourceStart->volume = defaultVolume;
}

Sequence Kattle::FadeOut() {
    const float volume = sourceStart->volume;
    while (sourceStart->volume > 0) {
        // The share is taken from the volume at the start, so the fall is even and lasts 3 seconds
        // from any level.
        sourceStart->volume = std::max(0.f, sourceStart->volume - volume * Time::Delta() / kKettleFadeSeconds);
        co_await NextFrame();
    }
    sourceStart->Stop();
    // Put back after stopping, so that the next heating isn't silent.
    sourceStart->volume = volume;
}

void RadioController::Describe(Type<RadioController>& type) {
    using T = RadioController;
    type.Field("batteryA", &T::batteryA).Field("batteryB", &T::batteryB).Field("batteryC", &T::batteryC);
    type.Field("isRadioActivated", &T::isRadioActivated).Field("audioSource", &T::audioSource);
    type.Field("evidence", &T::evidence).Field("detectDad", &T::detectDad);
    type.Operation("ActivateBatteryKey", &T::ActivateBatteryKey).Operation("RadioActivate", &T::RadioActivate);
    type.Operation("MeshRenderersToggle", &T::MeshRenderersToggle).Operation("MadeBigNoise", &T::MadeBigNoise);
}

void RadioController::OnStart() {
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) meshRenderers.push_back(renderer);
}

void RadioController::ActivateBatteryKey(int index) {
    // A battery once in stays in, and an index other than 1 to 3 changes no flag.
    batteryA |= index == 1;
    batteryB |= index == 2;
    batteryC |= index == 3;
    UpdateState();
}

void RadioController::RadioActivate(bool on) {
    isRadioActivated = on;
    UpdateState();
}

void RadioController::MeshRenderersToggle(bool on) {
    for (const Ref<MeshRenderer>& renderer : meshRenderers) renderer->SetEnabled(on);
}

void RadioController::MadeBigNoise() {
    AlertMom("Radio");
    detectDad->DetectPlayer();
}

void RadioController::UpdateState() {
    // Until then the switch is only remembered: turned on with two batteries, the radio starts
    // when the third goes in.
    if (!batteryA || !batteryB || !batteryC) return;
    audioSource->mute = !isRadioActivated;
    if (isRadioActivated) {
        evidence->ForceOpen();
        // Called by the name registered in Describe, so the two must match. Switching off within
        // the 2 seconds cancels the alert.
        CallLater("MadeBigNoise", kRadioNoiseDelay);
    } else {
        evidence->ForceClose();
        CancelCall("MadeBigNoise");
    }
}

void MoveKeyInVase::Describe(Type<MoveKeyInVase>& type) {
    using T = MoveKeyInVase;
    type.Field("source", &T::source)
        .Field("audios", &T::audios)
        .Field("delay", &T::delay)
        .Field("minDisplacement", &T::minDisplacement);
}

void MoveKeyInVase::OnUpdate() {
    // Measured from the last position that counted, so slow movement adds up: at 0.01, steps of
    // 0.004 one way rattle on the third.
    if (Distance(Owner().Position(), lastPosition) < minDisplacement) return;
    lastPosition = Owner().Position();
    Rattle();
}

void MoveKeyInVase::OnContactEnter(const Contact& contact) {
    if (contact.other.HasTag("Vase")) Rattle();
}

void MoveKeyInVase::OnContactStay(const Contact& contact) {
    // Lasting contact goes through the distance test, so a key at rest against the vase stays
    // quiet, whereas a new contact skips that test.
    if (contact.other.HasTag("Vase")) OnUpdate();
}

void MoveKeyInVase::Rattle() {
    // The delay is shared by movement and contact, so the two together can't rattle more often
    // than it allows.
    if (audios.empty() || Time::Now() - lastPlayTime < delay) return;
    source->PlayRandom(audios);
    lastPlayTime = Time::Now();
}

}  // namespace tiptoe
