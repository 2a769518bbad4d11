/*
 * Runs tweens from start to end. Constructing a Tween appends a job to the per-run TweenSystem,
 * whose Step advances the active jobs in the tween phase and then erases those that ended or lost
 * their target. A job calls its begin function when it first shows something and keeps the Show it
 * gets back, which turns an eased share into a value. The handle reaches its job through Job,
 * which yields null once the job is over, so late calls on a handle change nothing.
 */
#include "engine/time/Tween.h"

#include "engine/describe/Member.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Run.h"

namespace tiptoe {

struct TweenJob : Tracked {
    Ref<Tracked> target;
    Tween::Begin begin;
    Tween::Show show;
    std::function<void()> onComplete;
    std::string id;
    // `elapsed` counts the delay as well, so the tween proper begins when it reaches `delay`.
    float duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool yoYo = false, realTime = false, ended = false;

    bool IsActive() const { return !ended && target; }
    bool Matches(const Tracked& wanted, std::string_view wantedId) const {
        return IsActive() && target.Get() == &wanted && (wantedId.empty() || id == wantedId);
    }

    // Turns elapsed time into a pass and a share of it. With a delay of 1, a duration of 2 and 4.5
    // elapsed, passes is 1.75: the second pass, 0.75 through. A yo-yo is then on its way back and
    // shows 0.25.
    void Advance() {
        const float step = realTime ? Time::RealDelta() : Time::Delta();
        elapsed += step;
        // While its clock stands still a tween neither begins nor finishes, not even one without a
        // duration.
        if (step == 0 || elapsed < delay) return;
        const float passes = duration > 0 ? (elapsed - delay) / duration : kInfinity;
        // A tween without a duration finishes at once even if it loops forever; going on with
        // infinite passes would make `within` NaN and the cast to int undefined.
        if (duration <= 0 || (loops != Tween::kForever && passes >= static_cast<float>(loops))) return Finish();
        const float within = passes - std::floor(passes);
        ShowAt(IsWayBack(static_cast<int>(passes)) ? 1 - within : within);
    }

    // Marks the job as ended before it runs foreign code, so that a completion handler finds its
    // own tween inactive and cannot finish it a second time.
    void Finish() {
        ended = true;
        // A yo-yo of 2 loops ends on a way back and so rests at its start, 0; one of 3 loops rests
        // at 1.
        ShowAt(loops > 0 && IsWayBack(loops - 1) ? 0 : 1);
        if (onComplete) onComplete();
    }

private:
    bool IsWayBack(int pass) const { return yoYo && pass % 2 == 1; }

    void ShowAt(float time) {
        // Begins as late as this so that the start value is read after the delay. Later passes and
        // restarts reuse the same Show, and with it the same start value.
        if (!show) show = begin();
        show(Eased(ease, time));
    }
};

namespace {

struct TweenSystem {
    TweenSystem() {
        AddPhaseStep(Phase::Tweens, [this] { Step(); });
    }

    void Step() {
        // Those that a handler adds meanwhile start with the next frame.
        for (size_t i = 0, count = jobs.size(); i < count; ++i) {
            // Refers to the job, not to its slot in the vector: a handler that starts a tween may
            // make the vector grow and move the slots, but the job stays where it is.
            TweenJob& job = *jobs[i];
            try {
                if (job.IsActive()) job.Advance();
            } catch (const std::exception& fault) {
                // A tween that throws ends alone; the loop goes on with the others.
                job.ended = true;
                Faults::Report("a tween", fault.what());
            }
        }
        // Jobs are removed only here, after the loop, so indices hold while handlers run. Ending a
        // tween elsewhere just sets a flag.
        std::erase_if(jobs, [](const auto& job) { return !job->IsActive(); });
    }

    std::vector<std::unique_ptr<TweenJob>> jobs;
    RandomGenerator shakes;
};

/// Where the text may be cut: before anything, after each visible character, and at its end.
std::vector<size_t> TypingStops(std::string_view text) {
    constexpr unsigned kLeadBits = 0xC0, kContinuation = 0x80;
    std::vector<size_t> stops;
    for (size_t i = 0; i < text.size(); ++i) {
        // A tag is skipped whole, while a '<' that no '>' follows counts as a character. "a<b>c"
        // gives the stops 0, 4 and 5.
        if (const size_t tagEnd = text[i] == '<' ? text.find('>', i) : text.npos; tagEnd != text.npos) {
            i = tagEnd;
        } else if ((static_cast<unsigned char>(text[i]) & kLeadBits) != kContinuation) {
            // UTF-8 continuation bytes are no stops, so a character of several bytes is never cut.
            stops.push_back(i);
        }
    }
    stops.push_back(text.size());
    return stops;
}

// The bound functions hold the object's plain address. That works because the object is also the
// target, and a job whose target is gone is no longer advanced or completed.
Tween TweenPose(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 to, float seconds) {
    return Tween::To(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

}  // namespace

// Only queues the job. Nothing is read or shown until a later Step, which leaves time for the
// chained settings to take hold.
Tween::Tween(Tracked& target, float seconds, Begin begin) {
    TweenJob& made = *PerRun<TweenSystem>().jobs.emplace_back(std::make_unique<TweenJob>());
    made.target = target;
    made.duration = seconds;
    made.begin = std::move(begin);
    job = made;
}

Tween Tween::Property(Tracked& target, const Member& member, Vec4 to, float seconds) {
    const auto get = [member] {
        // Parts that the member does not fill stay 0.
        Vec4 value{0};
        if (member) member.GetFloats(&value.x);
        return value;
    };
    const auto set = [member](Vec4 value) { member.SetFloats(&value.x); };
    return To(target, get, set, to, seconds);
}

Tween Tween::Move(Object& object, Vec3 worldPosition, float seconds) {
    return TweenPose(object, &Object::Position, &Object::SetPosition, worldPosition, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec3 position, float seconds) {
    return TweenPose(object, &Object::LocalPosition, &Object::SetLocalPosition, position, seconds);
}

Tween Tween::Scale(Object& object, Vec3 scale, float seconds) {
    return TweenPose(object, &Object::LocalScale, &Object::SetLocalScale, scale, seconds);
}

Tween Tween::Rotate(Object& object, Vec3 degrees, float seconds) {
    return TweenPose(object, &Object::LocalEuler, &Object::SetLocalEuler, degrees, seconds);
}

Tween Tween::ShakeScale(Object& object, float seconds, float strength, int vibrato) {
    // At least two jolts, so that one displaced stop lies between the resting scale at either end.
    // Half a second at a vibrato of 10 makes 5 jolts and 6 stops.
    const int jolts = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    const auto begin = [&object, jolts, strength]() -> Show {
        std::vector<Vec3> stops(jolts + 1, object.LocalScale());
        for (int i = 1; i < jolts; ++i) stops[i] += PerRun<TweenSystem>().shakes.InsideUnitSphere() * strength;
        return [&object, jolts, stops = std::move(stops)](float share) {
            const float place = share * static_cast<float>(jolts);
            // At share 1 the place equals `jolts`; the clamp keeps the last pair of stops, and the
            // blend then lands exactly on the resting scale.
            const int jolt = std::clamp(static_cast<int>(place), 0, jolts - 1);
            object.SetLocalScale(Lerp(stops[jolt], stops[jolt + 1], place - static_cast<float>(jolt)));
        };
    };
    return Tween(object, seconds, begin).WithEase(Ease::Linear);
}

Tween Tween::TypeText(Tracked& target, std::string text, std::function<void(std::string_view)> set, float seconds) {
    const Show show = [stops = TypingStops(text), text, set](float share) {
        // The clamp keeps an ease that overshoots from indexing past the stops. "abc" has 4 stops,
        // so a share of 0.5 gives 1.5, cut to 1, and shows "a".
        const auto typed = static_cast<size_t>(Clamp01(share) * static_cast<float>(stops.size() - 1));
        set(std::string_view(text).substr(0, stops[typed]));
    };
    return Tween(target, seconds, [show] { return show; });
}

// The downcast holds because the constructor stores nothing but a TweenJob in the handle.
TweenJob* Tween::Job() const {
    auto* found = static_cast<TweenJob*>(job.Get());
    return found && found->IsActive() ? found : nullptr;
}

// Sets one field of the job if it is still active, and returns a copy of the handle for chaining.
template <class T>
Tween Tween::With(T TweenJob::*setting, T value) const {
    if (TweenJob* active = Job()) active->*setting = std::move(value);
    return *this;
}

Tween Tween::WithEase(Ease ease) const { return With(&TweenJob::ease, ease); }
Tween Tween::WithDelay(float seconds) const { return With(&TweenJob::delay, seconds); }
Tween Tween::WithId(std::string id) const { return With(&TweenJob::id, std::move(id)); }
Tween Tween::Loops(int count) const { return With(&TweenJob::loops, count); }
Tween Tween::YoYo(int count) const { return Loops(count).With(&TweenJob::yoYo, true); }
Tween Tween::InRealTime(bool on) const { return With(&TweenJob::realTime, on); }
Tween Tween::OnComplete(std::function<void()> handler) const { return With(&TweenJob::onComplete, std::move(handler)); }

bool Tween::IsActive() const { return Job() != nullptr; }
void Tween::Kill() const { With(&TweenJob::ended, true); }
// The delay runs again too. A tween that has already ended stays ended.
void Tween::Restart() const { With(&TweenJob::elapsed, 0.f); }

void Tween::Complete() const {
    // Also works during the delay: Finish then begins the tween and shows its end in one go.
    if (TweenJob* active = Job(); active && active->loops != kForever) active->Finish();
    Kill();
}

void Tween::KillAll(const Tracked& target, std::string_view id) {
    // `|=` keeps jobs that had already ended from coming back to life when they do not match.
    for (const auto& job : PerRun<TweenSystem>().jobs) job->ended |= job->Matches(target, id);
}

bool Tween::AnyOn(const Tracked& target, std::string_view id) {
    return std::ranges::any_of(PerRun<TweenSystem>().jobs, [&](const auto& job) { return job->Matches(target, id); });
}

}  // namespace tiptoe
