/*
 * Provides a component that logs the moments of its life, and a run whose scene text may use it.
 * What Describe names can be set or called from that text; the rest, such as onUpdate and onPing,
 * is reached from a test's own code.
 */
#pragma once

#include "engine/scene/EventList.h"
#include "support/TestRun.h"

namespace tiptoe {

/// Logs what happens to it, and does in each moment whatever the test has put there.
class Probe : public Component {
public:
    enum class Mood { Calm, Cross = 3 };
    struct Step {
        static void Describe(Type<Step>& type) { type.Field("size", &Step::size).Field("tint", &Step::tint); }
        Vec3 size{1};
        Color tint;
    };

    static void Describe(Type<Probe>& type) {
        type.Field("number", &Probe::number).Field("mood", &Probe::mood).Field("steps", &Probe::steps);
        type.Field("other", &Probe::other).Field("onPoke", &Probe::onPoke).Field("onNumber", &Probe::onNumber);
        type.Operation("Count", Overload<>(&Probe::Count)).Operation("Count", Overload<int>(&Probe::Count));
        type.Operation("Say", &Probe::Say).Operation("Adopt", [](Probe& self, Probe& other) { self.other = other; });
        // Follows other without testing it, so an empty reference raises a fault in the middle of
        // an event.
        type.Operation("Stumble", [](Probe& self) { self.other->Count(); });
    }

    // Reading the other's name here shows that references are already in place at creation.
    void OnCreate() override { Say(other ? "create with " + other->Owner().Name() : "create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnUpdate() override {
        // Calling an empty std::function would throw.
        if (onUpdate) onUpdate();
    }

    void Count() { ++number; }
    void Count(int more) { number += more; }
    void Say(std::string_view what) { Log::Info("{} {}", Owner().Name(), what); }

    int number = 0, physicsSteps = 0;
    Mood mood = Mood::Calm;
    List<Step> steps;
    Ref<Probe> other;
    EventList onPoke;
    EventListOf<int> onNumber;
    Event<int> onPing;
    std::function<void()> onUpdate;
};

/// A run in which content may use Probe.
struct ProbeRun : TestRun {
    explicit ProbeRun(std::string_view scene, NameMap<std::string> files = {}, uint64_t seed = 1)
        : TestRun(scene, {.extraFiles = std::move(files), .seed = seed}, TypesWith<Probe>()) {}

    Probe& operator()(std::string_view path) const { return Get<Probe>(path); }
    /// The log since the last call.
    std::vector<std::string> News() {
        // exchange hands back the old mark and moves it to the present end, so no line is returned
        // twice. The mark starts at 0, so the first call includes what was logged while the scene
        // opened.
        return {LogLines().begin() + std::exchange(seen, std::ssize(LogLines())), LogLines().end()};
    }

    ptrdiff_t seen = 0;
};

}  // namespace tiptoe
