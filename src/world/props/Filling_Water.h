/*
 * Declares the water surface, whose state is three flags: two set from outside by the hose and
 * tap, and one it sets itself when full.
 */
#pragma once

#include "core/services/Audio_Pause.h"
#include "engine/audio/AudioSource.h"

namespace tiptoe {

class ClipPlayer;
class ParticleSystem;

/// The rain barrel's water surface, with the hose's jets and sounds.
class Filling_Water : public PausableWater {
public:
    static void Describe(Type<Filling_Water>& type);

    void OnUpdate() override;

    void HoseInBarrel(bool on);
    void WaterIsOpened(bool on);
    void StartWatering();
    void StopWatering();
    void PauseAudioWater() override { hoseWaterBarrelSource->Pause(); }
    void UnPauseAudioWater() override;

private:
    // Both flags are needed: an open tap with the hose elsewhere waters the ground instead.
    bool IsPouring() const { return hoseInBarrel && waterIsOpened; }
    void UpdateState();
    void Pour();
    void StopPouring();
    void FadeTo(SequenceSlot& slot, AudioSource& source, float volume);

    /// Rocks what floats in the barrel.
    Ref<ClipPlayer> anim;
    Ref<ParticleSystem> particleWater, particleWaterGarden, particleWaterOut;
    Ref<AudioSource> hoseWaterGroundSource, wateringSource, hoseWaterBarrelSource, barrelWaterGroundSource;
    Asset<AudioClip> fullBarrelWaterClip;
    bool hoseInBarrel = false, waterIsOpened = false, isBarrelFull = false;
    // One slot for each faded source, so the overflow and the watering can fade at the same time
    // without cutting each other off.
    SequenceSlot barrelWaterGroundCoroutine, wateringCoroutine;
};

}  // namespace tiptoe
