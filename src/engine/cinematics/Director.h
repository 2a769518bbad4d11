#pragma once

#include "engine/cinematics/Timeline.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

/// Plays a timeline. It advances only while it is running; switching it off stops it.
class Director : public Component {
public:
    enum class State { Stopped, Playing, Paused };

    static void Describe(Type<Director>& type);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnCheckContent() override;

    /// Starts, or goes on after a pause.
    void Play();
    void Pause();
    /// Goes on after a pause, and otherwise does nothing.
    void Resume();
    /// Ends what is running and goes back to the start, leaving the rest unplayed.
    void Stop();

    State GetState() const { return state; }
    bool IsPlaying() const { return state == State::Playing; }
    float Duration() const { return duration.value_or(timeline.Length()); }
    float GetTime() const { return time; }
    /// A jump forward is a skip: in the next frame played, all that lay between takes effect, silently and in order.
    void SetTime(float seconds);

    /// When it starts; not when it goes on after a pause.
    Event<> OnPlayed;
    /// When it reaches the end or is stopped.
    Event<> OnStopped;
    /// After `OnStopped`, when it has reached the end.
    EventList onFinished;

    float speed = 1;

private:
    struct Schedule;

    void Advance();

    Timeline timeline;
    std::optional<float> duration;
    bool playOnEnable = false;
    bool realTime = false;

    State state = State::Stopped;
    float time = 0;
    /// The time of the latest jump forward.
    float skippedTo = 0;
    /// Counts pauses, stops and jumps, any of which a signal may cause in the middle of a frame.
    int interruptions = 0;
};

}  // namespace tiptoe
