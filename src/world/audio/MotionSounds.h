#pragma once

#include "engine/physics/Listeners.h"
#include "world/audio/SoundComponent.h"

namespace tiptoe {

class Rigidbody;

struct AudioClips {
    static void Describe(Type<AudioClips>& type);

    /// Empty matches every surface.
    std::string tagSurface;
    Asset<AudioClip> clip;
    float volumeClip = 1;
};

/// The sound of hitting something, chosen by that thing's tag.
class Audio_Collision : public SoundComponent, public ContactListener {
public:
    static void Describe(Type<Audio_Collision>& type);

    void OnContactEnter(const Contact& contact) override;

private:
    /// The speed that an impact must exceed.
    float forceCollision = 0;
    List<AudioClips> audioData;
    /// Starting at 0 keeps things quiet while they settle into place as the game opens.
    float lastPlayTime = 0;
};

struct Audio_ForceCollision_Data {
    static void Describe(Type<Audio_ForceCollision_Data>& type);

    /// The least impulse.
    float forceCollision = 0;
    Asset<AudioClip> clip;
    float volumeClip = 1;
};

/// The sound of hitting something, chosen by how hard. Content lists the hardest first.
class Audio_ForceCollision : public SoundComponent, public ContactListener {
public:
    static void Describe(Type<Audio_ForceCollision>& type);

    void OnContactEnter(const Contact& contact) override;

private:
    List<Audio_ForceCollision_Data> audioForceCollisionData;
};

/// Rolling or sliding: plays while the object moves and dies away when it stops.
class Audio_Move : public SoundComponent {
public:
    static void Describe(Type<Audio_Move>& type);

    void OnStart() override;
    void OnUpdate() override;

private:
    /// Volume lost each second.
    float volumeDecayRate = 1;
    Vec3 lastPosition{0};
    float initialVolume = 1;
};

/// A swing that squeaks near the ends of its arc, the louder the faster it goes.
class PlayRandomClipOnLimitAngle : public SoundComponent {
public:
    static void Describe(Type<PlayRandomClipOnLimitAngle>& type);

    void OnStart() override;
    void OnUpdate() override;

private:
    bool IsNearLimit() const;

    /// Degrees about the local X axis, which reads 0 to 360.
    float minAngleX = -90, maxAngleX = 90, threshold = 5, currentAngleX = 0;
    /// Radians a second.
    float minSpeed = 10;
    float maxVolume = 0.5f;
    AudioClipList audioClips;
    Ref<Rigidbody> body;
};

}  // namespace tiptoe
