#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// One line of a timeline: something that begins at a time and may last until another.
class TimelineCue {
public:
    static void Describe(Type<TimelineCue>& type);
    virtual ~TimelineCue() = default;

    /// Begins, updates and ends it as the time asks. What lies before `skippedTo` is not being watched.
    void AdvanceTo(float time, float skippedTo);
    /// Makes it ready to play again, if it reaches past that time.
    void Rewind(float time);
    /// Part of the content check.
    virtual void Check([[maybe_unused]] const Component& director) {}

    float at = 0;
    /// Without it the cue lasts as long as the timeline.
    std::optional<float> until;

protected:
    // Times here count from the start of the cue. `skipped` is above 0 if that much of it was jumped over.
    virtual void Begin(float skipped) = 0;
    virtual void Update([[maybe_unused]] float elapsed, [[maybe_unused]] float skipped) {}
    virtual void End() {}

private:
    enum class Stage { Waiting, Running, Done };
    Stage stage = Stage::Waiting;
};

/// The script of a cutscene. See docs/engine/cinematics.md.
class Timeline {
public:
    void Read(const Node& node, Reader& reader);

    /// In the order they begin.
    const std::vector<std::unique_ptr<TimelineCue>>& Cues() const { return cues; }
    /// The latest time that a cue names.
    float Length() const { return length; }
    void Rewind(float time);

private:
    std::vector<std::unique_ptr<TimelineCue>> cues;
    float length = 0;
};

}  // namespace tiptoe
