/*
 * Plays tweens described in content on the slots of a rig. Bind turns channel names into slots
 * once, and both Restart and OnEnable call it before Start builds a running tween. That tween's
 * callbacks refer back to the entry and to this component, so the entries must stay where they are
 * in memory while tweens run.
 */
#include "engine/animation/TweenPlayer.h"

namespace tiptoe {

void TweenPlayer::Describe(Type<TweenPlayer>& type) {
    type.Field("tweens", &TweenPlayer::tweens);
    type.Operation("Restart", &TweenPlayer::Restart).Operation("Kill", &TweenPlayer::Kill);
}

void TweenPlayer::Entry::Describe(Type<Entry>& type) {
    type.Field("id", &Entry::id).Field("channel", &Entry::channel).Field("from", &Entry::from).Field("to", &Entry::to);
    type.Field("duration", &Entry::duration).Field("delay", &Entry::delay).Field("ease", &Entry::ease);
    type.Field("loops", &Entry::loops).Field("yoYo", &Entry::yoYo).Field("realTime", &Entry::realTime);
    type.Field("playOnEnable", &Entry::playOnEnable).Field("onComplete", &Entry::onComplete);
}

void TweenPlayer::Bind() {
    if (std::exchange(bound, true)) return;
    for (Entry& entry : tweens) {
        entry.slot = rig.SlotFor(Channel::Parse(entry.channel), Owner(), false);
        if (entry.slot == Rig::kMissing) Mistake("there is no \"" + entry.channel + "\" to tween");
    }
}

void TweenPlayer::Restart(std::string_view id) {
    Bind();
    // Rivals are stopped in a pass of their own, before anything starts. In a single loop, the
    // second of two tweens with the same id and slot would stop the first just after it began.
    for (const Entry& wanted : tweens) {
        for (const Entry& rival : tweens) {
            if (wanted.id == id && rival.slot == wanted.slot) rival.running.Kill();
        }
    }
    for (Entry& entry : tweens) {
        if (entry.id == id) Start(entry);
    }
}

void TweenPlayer::Start(Entry& entry) {
    if (entry.slot == Rig::kMissing) return;
    const Vec4 from = entry.from ? entry.from->numbers : rig.Rest()[entry.slot];
    const auto set = [this, &entry](Vec4 value) { rig.Write(entry.slot, value); };
    const auto start = [from] { return from; };
    // Without a delay the start value is written at once; with one, the channel keeps its present
    // value for now.
    if (entry.delay <= 0) set(from);

    entry.running = Tween::To(*this, start, set, entry.to.numbers, entry.duration).WithId(entry.id);
    entry.running.WithEase(entry.ease).WithDelay(entry.delay).InRealTime(entry.realTime).Loops(entry.loops);
    entry.running.OnComplete([&entry] { entry.onComplete.Invoke(); });
    if (entry.yoYo) entry.running.YoYo(entry.loops);
}

void TweenPlayer::OnEnable() {
    Bind();
    for (Entry& entry : tweens) {
        if (entry.playOnEnable) Start(entry);
    }
}

void TweenPlayer::OnDisable() {
    for (const Entry& entry : tweens) {
        if (entry.playOnEnable) entry.running.Kill();
    }
}

}  // namespace tiptoe
