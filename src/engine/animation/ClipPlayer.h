#pragma once

#include <deque>

#include "engine/animation/BoundClip.h"
#include "engine/animation/Poser.h"

namespace tiptoe {

/// One clip of a ClipPlayer, with its own clock.
class ClipState {
public:
    ClipState(std::string name, BoundClip clip) : name(std::move(name)), clip(std::move(clip)) {}

    const std::string& Name() const { return name; }
    float Length() const { return clip.Length(); }
    /// 0 at the start and 1 at the end; beyond them for a clip that loops or holds.
    float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
    void SetNormalizedTime(float share) { time = share * Length(); }

    float time = 0;
    /// Below 0 it plays backwards.
    float speed = 1;

private:
    friend class ClipPlayer;

    std::string name;
    BoundClip clip;
};

/// Plays one of its named clips at a time on its object, or poses the object at any moment of one.
/// Every call works before OnCreate and on an inactive object.
class ClipPlayer : public Poser {
public:
    static void Describe(Type<ClipPlayer>& type);
    ClipPlayer() : Poser(Stage::Clips) {}

    /// Null for a name it does not know. States live as long as the player.
    ClipState* Find(std::string_view name);
    /// As Find, but an unknown name is a fault.
    ClipState& State(std::string_view name);
    /// Null when it has no clips.
    ClipState* Default();

    /// Stops any other clip and plays this one on from its present time. An unknown name is a fault.
    void Play(std::string_view name) { Play(State(name)); }
    void Play(ClipState& state);
    void Play();
    /// Makes a clip its default, whether it had it before or not, and plays it.
    void PlayAsDefault(const Asset<Clip>& clip);
    /// Rewinds the playing clip's clock and leaves the object as it is.
    void Stop();
    /// Stops, and poses the object on the clip's first frame.
    void Rewind(std::string_view name);
    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing && playing->name == name; }

    /// Poses the object at a time of the clip. No clock moves and no event fires.
    void Sample(const ClipState& state, float time) { state.clip.SampleOnto(rig, time); }

    void OnEnable() override;
    void OnDisable() override;
    void OnPose() override;
    void OnCheckContent() override { Bind(); }

private:
    /// Written as a list of clip names, or as a map of names to clips.
    struct Clips {
        void Read(const Node& node, Reader& reader);
        std::vector<std::pair<std::string, Asset<Clip>>> named;
    };

    void Bind();
    ClipState& AddState(std::string name, const Asset<Clip>& clip);

    Clips clips;
    /// Empty for the first.
    std::string defaultClip;
    ClipEvents events;
    bool playOnEnable = false, realTime = false;

    Rig rig;
    std::deque<ClipState> states;
    ClipState* playing = nullptr;
    bool bound = false, justBegun = false;
};

}  // namespace tiptoe
