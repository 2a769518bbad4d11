/*
 * Moves the time of each playing director once a frame and plays its cues up to it. OnEnable
 * enters a director in the shared Schedule, whose step in the Timelines phase calls Advance.
 * Pause, Stop and SetTime raise `interruptions`, by which Advance notices that a cue has changed
 * the director under its feet.
 */
#include "engine/cinematics/Director.h"

#include "engine/scene/Run.h"

namespace tiptoe {

/// The directors that have been switched on. Signals switch others on and off, so the list is tidied between frames.
struct Director::Schedule {
    Schedule() {
        AddPhaseStep(Phase::Timelines, [this] { AdvanceAll(); });
    }

    void AdvanceAll() {
        std::erase_if(directors, [](const Ref<Director>& director) { return !director || !director->IsRunning(); });
        // A cue may switch on another director, which grows the list while it is walked; an index
        // survives that, and the newcomer is still reached in this frame.
        for (size_t i = 0; i < directors.size(); ++i) {
            Director* director = directors[i].Get();
            if (director && director->IsRunning() && director->IsPlaying()) director->Advance();
        }
    }

    List<Ref<Director>> directors;
};

void Director::Describe(Type<Director>& type) {
    type.Field("timeline", &Director::timeline).Field("duration", &Director::duration);
    type.Field("playOnEnable", &Director::playOnEnable).Field("realTime", &Director::realTime);
    type.Field("speed", &Director::speed).Field("onFinished", &Director::onFinished);
    type.Property("state", &Director::GetState).Property("time", &Director::GetTime, &Director::SetTime);
    type.Operation("Play", &Director::Play).Operation("Pause", &Director::Pause);
    type.Operation("Resume", &Director::Resume).Operation("Stop", &Director::Stop);
}

void Director::OnEnable() {
    List<Ref<Director>>& directors = PerRun<Schedule>().directors;
    // A director switched off and on again before the list is tidied is still in it; entered
    // twice, it would advance twice a frame.
    if (!directors.Contains(Ref(this))) directors.emplace_back(this);
    if (playOnEnable) Play();
}

void Director::OnCheckContent() {
    for (const auto& cue : timeline.Cues()) cue->Check(*this);
}

void Director::Play() {
    if (std::exchange(state, State::Playing) == State::Stopped) OnPlayed.Raise();
}

void Director::Pause() {
    if (state != State::Playing) return;
    state = State::Paused;
    ++interruptions;
}

void Director::Resume() {
    if (state == State::Paused) state = State::Playing;
}

void Director::Stop() {
    // The state changes before anything else, so a listener that calls Stop again returns here at
    // once.
    if (std::exchange(state, State::Stopped) == State::Stopped) return;
    SetTime(0);
    OnStopped.Raise();
}

void Director::SetTime(float seconds) {
    ++interruptions;
    // Going from 2 to 5 only notes the skip for the next Advance, while going from 5 to 2 rewinds
    // the cues now. Zero always counts as going back, so that Stop ends the running cues even at
    // time 0.
    const bool goesBack = seconds < time || seconds <= 0;
    time = skippedTo = std::clamp(seconds, 0.f, std::max(Duration(), 0.f));
    if (goesBack) timeline.Rewind(time);
}

void Director::Advance() {
    time = std::min(time + std::max(speed, 0.f) * (realTime ? Time::RealDelta() : Time::Delta()), Duration());
    const int before = interruptions;
    for (size_t i = 0; i < timeline.Cues().size(); ++i) {
        Guarded("its timeline", [&] { timeline.Cues()[i]->AdvanceTo(time, skippedTo); });
        // After a Stop the cues are rewound and the time is 0, so going on would begin those at 0
        // again.
        if (interruptions != before) return;
    }
    if (time < Duration()) return;
    // Stopping first leaves the director at the start, so `onFinished` may call Play to run it
    // once more.
    Stop();
    onFinished.Invoke();
}

}  // namespace tiptoe
