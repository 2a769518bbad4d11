/*
 * Small scenes written as text are driven by moving objects, advancing the clock or switching
 * things on and off, and the outcome is read from a Probe's number. In the tests that watch two
 * opposite lists, one adds 1 and the other 100, so a single total tells how often each fired: 202
 * is two of each, 101 is one of each. Square brackets on a run give the object itself, while round
 * brackets give its Probe.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Probe.h"
#include "world/events/EventMaganger.h"
#include "world/events/Event_Trigger.h"
#include "world/events/TimedEvents.h"

namespace tiptoe {
namespace {

// The zone's box is 2 wide around the origin, so it reaches 1 each way. The visitor's radius of
// 0.2 is far too small to touch it from x = 9.
constexpr Vec3 kInside{0}, kOutside{9, 0, 0};

/// A volume whose enter list counts 1 and whose exit list counts 100, and a visitor outside it.
std::string Volume(std::string_view fields, std::string_view visitorTag) {
    // Doubled braces come out of fmt as literal ones, so just two places are filled: the extra
    // Event_Trigger fields, then the visitor's tag. The fields land inside an inline map, so they
    // must be written as comma-separated key and value pairs.
    return fmt::format(R"(
- name: Zone
  BoxCollider: {{size: 2, isTrigger: true}}
  Probe:
  Event_Trigger: {{onEnterEvent: Probe.Count, onExitEvent: {{Probe.Count: 100}}, {}}}
- {{name: Visitor, tag: {}, position: [9, 0, 0], SphereCollider: {{radius: .2, moves: true}}}}
)",
                       fields, visitorTag);
}

// Moves first and then lets the time pass, so the seconds are spent at the new place. The visitor
// stays there until the next call.
void Stay(ProbeRun& run, Vec3 place, float seconds) {
    run["Visitor"].SetPosition(place);
    run.Play(seconds);
}

// Makes two visits of 0.2 s each. A visit is shorter than the 0.5 s timers in the table, which is
// what separates a timer that merely delays from one that needs the visitor to stay.
TEST(Event_Trigger, TwoShortVisitsFire) {
    struct Case {
        const char *fields, *tag;
        int count, difficulty = 1;
    };
    // The hundreds are exits and the rest enters. A Hidden visitor gives 200, since leaving counts
    // but entering needs allowInInvisibility. A plain timerEnter fires even after the visitor has
    // gone, hence 202, but with timerStay both 0.2 s visits are too short, hence 200. For
    // timerExit with timerStay, the first absence is cut short by the second visit and only the
    // last one runs its full 0.5 s, hence 102. With Allows, the Npc's enters count at difficulty 0
    // but not at 1.
    for (const Case& each : {
             Case{"target: Player", "Player", 202},
             Case{"target: Player", "Npc", 0},
             Case{"target: Player", "Hidden", 200},
             Case{"target: Player, allowInInvisibility: true", "Hidden", 202},
             Case{"target: Player, targetType: name", "Player", 0},
             Case{"target: Visitor, targetType: name", "Npc", 202},
             Case{"target: Player, onceEnter: true", "Player", 201},
             Case{"target: Player, timerEnter: .5", "Player", 202},
             Case{"target: Player, timerEnter: .5, timerEnterType: timerStay", "Player", 200},
             Case{"target: Player, timerExit: .5, timerExitType: timerStay", "Player", 102},
             Case{"target: Player, Allows: true", "Npc", 0},
             Case{"target: Player, Allows: true", "Npc", 2, 0},
         }) {
        ProbeRun run(Volume(each.fields, each.tag));
        Prefs::SetInt("Difficulty", each.difficulty);
        for (const Vec3& place : {kInside, kOutside, kInside, kOutside}) Stay(run, place, 0.2f);
        // Gives timers still pending after the last move, at most 0.5 s long, time to end before
        // the count is read.
        run.Play(1);
        EXPECT_EQ(run("Zone").number, each.count) << each.fields << " for " << each.tag;
    }
}

// No visit ends here, so the 100 comes from polling while the visitor is outside, and onceExit
// keeps the second poll from adding another. The 1 comes from the poll made inside: an enter that
// waited for timerEnter would need 99 s, and only 0.1 s is played.
TEST(Event_Trigger, CanBePolled) {
    ProbeRun run(Volume("target: Player, onceExit: true, timerEnter: 99", "Player"));
    auto& trigger = run.Get<Event_Trigger>();
    trigger.CheckForTaggedObject();
    trigger.CheckForTaggedObject();
    Stay(run, kInside, 0.1f);
    trigger.CheckForTaggedObject();
    EXPECT_EQ(run("Zone").number, 101);
}

// The first call is due after 0.5 s and three come within the 3 s visit, which fits calls at 0.5,
// 1.5 and 2.5 s. The 3 s spent outside must add nothing.
TEST(Event_TriggerStay, RepeatsOnlyDuringTheVisit) {
    ProbeRun run(R"(
- name: Zone
  BoxCollider: {size: 2, isTrigger: true}
  Probe:
  Event_TriggerStay: {targetTag: Player, firstCallTimer: .5, onStayEvent: Probe.Count}
- {name: Visitor, tag: Player, position: [9, 0, 0], SphereCollider: {radius: .2, moves: true}}
)");
    Stay(run, kInside, 3);
    Stay(run, kOutside, 3);
    EXPECT_EQ(run("Zone").number, 3);
}

TEST(Event_Collision, NeedsTheSurfaceAndTheSpeed) {
    // The floor's top lies at y = 0 and the cup's radius is 0.1. From 2 m it falls 1.9 m and lands
    // at about 6 m/s under ordinary gravity, above the limit of 3. From 0.3 m it falls 0.2 m and
    // lands at about 2 m/s, below it. The Rug row is fast enough but has the wrong tag.
    for (const auto& [height, tag, count] : {std::tuple{2.f, "Wood", 1}, {0.3f, "Wood", 0}, {2.f, "Rug", 0}}) {
        ProbeRun run(fmt::format(R"(
- {{name: Floor, tag: {}, position: [0, -.5, 0], BoxCollider: {{size: [9, 1, 9]}}}}
- name: Cup
  position: [0, {}, 0]
  SphereCollider: {{radius: .1}}
  Rigidbody:
  Probe:
  Event_Collision: {{surfaceTags: [Wood], forceCollision: 3, onCollisionEvent: Probe.Count}}
)",
                                 tag, height));
        run.Play(2);
        EXPECT_EQ(run("Cup").number, count) << height << " m onto " << tag;
    }
}

// The first list sets the number to 10 and the third adds 1, so 11 also shows that matching lists
// run in their written order; the reverse would end at 10. Had the lower-case entry matched, its
// 99 would show.
TEST(EventMaganger, FiresEveryListOfExactlyThatName) {
    ProbeRun run(R"(
- name: A
  Probe:
  EventMaganger:
    EventsArray:
      - {nameList: Catch, events: {Probe.number: 10}}
      - {nameList: catch, events: {Probe.number: 99}}
      - {nameList: Catch, events: Probe.Count}
)");
    run.Get<EventMaganger>().StartEvents("Catch");
    EXPECT_EQ(run("A").number, 11);
}

// The timer starts with the scene and again after 1 s, so at normal speed its two runs end at 2 s
// and 3 s, both within the 4 s played. With onceInvoke just one of them counts. At time scale 0
// Event_Timer never ends, while Event_TimerUnscaled still does.
TEST(TimerEvent, StartedTwice) {
    struct Case {
        const char *type, *once;
        float scale;
        int count;
    };
    for (const Case& each : {Case{"Event_Timer", "false", 1, 2}, Case{"Event_Timer", "true", 1, 1},
                             Case{"Event_Timer", "false", 0, 0}, Case{"Event_TimerUnscaled", "false", 0, 1}}) {
        ProbeRun run(fmt::format(
            "[{{name: A, Probe: , {}: {{timer: 2, invokeOnStart: true, onceInvoke: {}, onTimerEnd: Probe.Count}}}}]",
            each.type, each.once));
        Time::SetScale(each.scale);
        run.Play(1);
        // Asking for TimerEvent finds whichever of the two timer types the row put in the scene.
        run.Get<TimerEvent>().StartTimer();
        run.Play(3);
        EXPECT_EQ(run("A").number, each.count) << each.type << " once " << each.once;
    }
}

TEST(Event_EnableDisable, CanSkipTheFirstTimeAndFiresWhileInactive) {
    ProbeRun run(R"(
- name: A
  Probe:
  Event_EnableDisable: {invokeEnableOnStart: false, onEnableEvent: Probe.Count, onceDisable: true, onDisableEvent: {Probe.Count: 100}}
)");
    // Each row carries on from the state before it. The first merely confirms that the scene's own
    // start fired nothing. After that, switching off adds 100, switching on adds 1, and the second
    // switch-off adds nothing because of onceDisable.
    for (const auto& [active, count] : {std::pair{true, 0}, {false, 100}, {true, 101}, {false, 101}}) {
        run["A"].SetActive(active);
        run.Frames(2);
        EXPECT_EQ(run("A").number, count);
    }
}

TEST(Event_Platform, FiresTheListOfTheDevice) {
    ProbeRun run("");
    // The platform is set before the scene text is opened, because invokeOnStart picks the list as
    // the scene starts. That is why the run begins empty.
    Device::Current().platform = Platform::Android;
    run.OpenText(
        "[{name: A, Probe: , Event_Platform: {invokeOnStart: true, desktopEvents: {Probe.Count: 100}, adnroidEvents: "
        "Probe.Count}}]");
    run.Frames();
    EXPECT_EQ(run("A").number, 1);
}

// The distance to the target at the origin goes from 9 to 5 and then 5.1, so the default limit
// lies between the last two. Each stay lasts many frames, yet adds to the total once: firing
// depends on crossing the limit, not on being on one side of it.
TEST(DistanceEvent, FiresOnceOnEachCrossing) {
    ProbeRun run(R"(
- {name: A, Probe: , DistanceEvent: {target: Visitor, onDetectObject: Probe.Count, onLostObject: {Probe.Count: 100}}}
- {name: Visitor, position: [9, 0, 0]}
)");
    Stay(run, {5, 0, 0}, 0.2f);
    EXPECT_EQ(run("A").number, 1);
    Stay(run, {5.1f, 0, 0}, 0.2f);
    EXPECT_EQ(run("A").number, 101);
}

}  // namespace
}  // namespace tiptoe
