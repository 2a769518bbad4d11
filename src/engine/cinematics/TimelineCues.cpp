/*
 * Holds the kinds of cue and builds the right one for a line of a timeline. ReadTimelineCue finds
 * the kind by its key in a table, and ReadAs makes and reads the cue. From then on the base class
 * drives it through Begin, Update and End. Each kind settles for itself what being jumped over
 * means: shots cut, states do not fade, sounds keep silent, and clips leave out the events in
 * between.
 */
#include "engine/cinematics/TimelineCues.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoundClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/cinematics/CameraBrain.h"

namespace tiptoe {
namespace {

/// A cue's `on`, when the line leaves it out, is on the director's own object.
template <class T>
void DefaultToOwn(Ref<T>& on, const Node& line, Reader& reader) {
    // Looks for the key rather than at `on`, so a written reference that found nothing is not
    // quietly replaced.
    if (line.Find("on")) return;
    on = reader.Self()->Get<T>();
    if (!on) reader.Mistake(line, fmt::format("expected `on`, or a {} beside the Director", NameOfType(typeid(T))));
}

// Keeps the Shot as a member because CameraBrain remembers its address from Begin to End.
// Timelines own their cues by pointer, so sorting them does not move it.
class ShotCue : public TimelineCue {
public:
    static void Describe(Type<ShotCue>& type) {
        type.Base<TimelineCue>().Field("shot", &ShotCue::camera).Field("blend", &ShotCue::blend);
    }

private:
    void Begin(float skipped) override {
        // When its beginning was jumped over, the camera cuts, since nobody saw the view to blend
        // from.
        shot = {camera, skipped > 0 ? 0 : blend};
        CameraBrain::BeginShot(shot);
    }
    void End() override { CameraBrain::EndShot(shot); }

    Ref<VirtualCamera> camera;
    float blend = 0;
    Shot shot;
};

// Shows a clip at the cue's own time instead of letting it run by itself, so pauses, jumps and the
// director's speed carry over to it. `played` is kept in clip time, which is cue time multiplied
// by `speed`.
class ClipCue : public TimelineCue {
public:
    static void Describe(Type<ClipCue>& type) {
        type.Base<TimelineCue>().Field("clip", &ClipCue::clip).Field("on", &ClipCue::on);
        type.Field("speed", &ClipCue::speed);
    }
    void AfterRead(const Node& line, Reader& reader) {
        if (!line.Find("on")) on = reader.Self();
        if (speed <= 0) return reader.Mistake(line, "expected a speed above 0");
        // A clip of 3 seconds at speed 2 that begins at 1 ends at 2.5. The speed is checked first
        // because it divides here. Clips that wrap otherwise stay open and last as long as the
        // timeline.
        if (!until && clip && clip->GetWrap() == Wrap::Once) until = at + clip->Length() / speed;
    }
    void Check(const Component&) override { Bind(); }

private:
    void Bind() {
        // Binds once and keeps the result, so the content check can do the work before the cue
        // plays. Without a clip or an object it stays unbound, and Update does nothing.
        if (!bound && clip && on) bound.emplace(clip, rig, *on, *on, ClipEvents{});
    }
    void Begin(float) override {
        Bind();
        // After a rewind the events of the clip's beginning are due again, so the old place must
        // not count.
        played.reset();
    }
    void Update(float elapsed, float skipped) override {
        if (!bound) return;
        // At speed 2, with clip time 1 shown last and 3 seconds of the cue jumped over, events
        // count only from clip time 6. The pose is sampled all the same.
        const float from = std::max(played.value_or(0), skipped * speed);
        const bool justBegun = !std::exchange(played, elapsed * speed);
        bound->SampleOnto(rig, *played);
        if (from < *played) bound->FireEvents(from, *played, justBegun);
    }

    Asset<Clip> clip;
    Ref<Object> on;
    float speed = 1;
    Rig rig;
    std::optional<BoundClip> bound;
    /// The time in the clip that was shown last.
    std::optional<float> played;
};

class StateCue : public TimelineCue {
public:
    static void Describe(Type<StateCue>& type) {
        type.Base<TimelineCue>().Field("state", &StateCue::state).Field("on", &StateCue::on);
        type.Field("fade", &StateCue::fade);
    }
    void AfterRead(const Node& line, Reader& reader) { DefaultToOwn(on, line, reader); }
    void Check(const Component& director) override {
        // Reports an unknown state during the content check, before the cue is ever played.
        if (on && !on->HasState(state)) {
            director.Mistake(fmt::format("{} has no state \"{}\" for the timeline", on->Owner().Path(), state));
        }
    }

private:
    void Begin(float skipped) override { on->CrossFade(state, skipped > 0 ? 0 : fade); }

    std::string state;
    Ref<Animator> on;
    float fade = 0.25f;
};

/// Switches an object on, or off, for as long as it lasts.
template <bool shows>
class ActivationCue : public TimelineCue {
public:
    static void Describe(Type<ActivationCue>& type) {
        type.template Base<TimelineCue>().Field(shows ? "show" : "hide", &ActivationCue::object);
    }

private:
    void Begin(float) override { object->SetActive(shows); }
    // Sets the opposite of Begin rather than what was there before: an object already on is off
    // after a `show`. The object may be gone by now, hence the test.
    void End() override {
        if (object) object->SetActive(!shows);
    }

    Ref<Object> object;
};

// Plays a sound once. `sounding` tells whether this cue started one that it has not yet silenced,
// so a cue that was jumped over never stops the source.
class SoundCue : public TimelineCue {
public:
    static void Describe(Type<SoundCue>& type) {
        type.Base<TimelineCue>().Field("sound", &SoundCue::sound).Field("on", &SoundCue::on);
    }
    void AfterRead(const Node& line, Reader& reader) { DefaultToOwn(on, line, reader); }

private:
    void Begin(float skipped) override {
        if (skipped > 0) return;
        sounding = true;
        on->PlayOneShot(sound);
    }
    void Update(float, float skipped) override {
        // Reached when a jump passes the beginning of a sound already playing. `skipped` stays
        // above 0 in later frames, but only the first call stops the source.
        if (skipped > 0) Silence();
    }
    void End() override {
        // Without `until`, End comes only from a rewind, and the sound is left to ring out.
        if (until) Silence();
        sounding = false;
    }
    void Silence() {
        if (std::exchange(sounding, false) && on) on->Stop();
    }

    Asset<AudioClip> sound;
    Ref<AudioSource> on;
    bool sounding = false;
};

class SignalCue : public TimelineCue {
public:
    static void Describe(Type<SignalCue>& type) {
        type.Base<TimelineCue>().Field("signal", &SignalCue::signal).Field("skippable", &SignalCue::skippable);
    }

private:
    void Begin(float skipped) override {
        // A signal exactly at the time jumped to has 0 skipped and is sent; one before it is sent
        // unless it is marked skippable.
        if (skipped <= 0 || !skippable) signal.Invoke();
    }

    EventList signal;
    bool skippable = false;
};

template <class Cue>
std::unique_ptr<TimelineCue> ReadAs(const Node& line, Reader& reader, float defaultAt) {
    auto cue = std::make_unique<Cue>();
    // Set before reading, so that an `at` in the line replaces it.
    cue->at = defaultAt;
    reader.Read(line, *cue);
    return cue;
}

struct Kind {
    std::string_view key;
    decltype(&ReadTimelineCue) read;
};

constexpr Kind kKinds[] = {
    {"shot", ReadAs<ShotCue>},
    {"clip", ReadAs<ClipCue>},
    {"state", ReadAs<StateCue>},
    {"show", ReadAs<ActivationCue<true>>},
    {"hide", ReadAs<ActivationCue<false>>},
    {"sound", ReadAs<SoundCue>},
    {"signal", ReadAs<SignalCue>},
};

}  // namespace

std::unique_ptr<TimelineCue> ReadTimelineCue(const Node& line, Reader& reader, float defaultAt) {
    for (const Kind& kind : kKinds) {
        // The order of the table decides for a line with several keys: with both `clip` and
        // `signal` it becomes a clip.
        if (line.Find(kind.key)) return kind.read(line, reader, defaultAt);
    }
    reader.Expected(line, "a cue with one of shot, clip, state, show, hide, sound or signal");
    return nullptr;
}

}  // namespace tiptoe
