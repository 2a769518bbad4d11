/*
 * Builds a small house out of box colliders and checks how agents find their way through it. The
 * scene text gives a surface, a floor, walls, a loft and one agent; tests append obstacles, links
 * or further agents, set destinations and play frames until an agent arrives or the time is up.
 * Paths are also asked for directly, and are complete, partial or none depending on how far the
 * goal can be reached.
 */
#include "engine/navigation/Navigation.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavObstacle.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

constexpr float kArrival = 0.02f;
// The top of the floor box: -0.487 + 1 / 2.
constexpr float kFloor = 0.013f;

/// Two rooms either side of z = 0 with a 1 m doorway at x = 0, and a loft over the north-west corner.
const std::string kHouse = R"(
- {name: Surface, NavSurface: {center: [0, 2, 0], size: [14, 8, 14]}}
- {name: Floor, position: [0, -0.487, 0], BoxCollider: {size: [12, 1, 12]}}
- {name: West Wall, position: [-3.25, 1, 0], BoxCollider: {size: [5.5, 2, 0.2]}}
- {name: East Wall, position: [3.25, 1, 0], BoxCollider: {size: [5.5, 2, 0.2]}}
- {name: Loft, position: [-4, 2.5, 4], BoxCollider: {size: [4, 0.2, 4]}}
- {name: Ann, position: [0, 0, -3], NavAgent: {speed: 2, acceleration: 20}}
)";

// The end and the way point are relative to the ladder: up to (-1.5, 2.6, 4), then across to
// (-2.5, 2.6, 4) on the loft. That is 3.6 m in 2 seconds, or 1.8 m a second.
const std::string kLadder = R"(
- name: Ladder
  tag: ClimbingUp
  position: [-1.5, 0, 4]
  NavLink: {end: [-1, 2.6, 0], via: [[0, 2.6, 0]], area: Climbing, duration: 2, twoWay: false}
)";
// The loft's upper side is at 2.5 + 0.2 / 2 = 2.6.
const Vec3 kInLoft{-5, 2.6f, 5};

bool Reaches(TestRun& run, NavAgent& agent, Vec3 point, float seconds = 12) {
    agent.SetDestination(point);
    // No distance left is not enough, as a partial path can end short of the point; the second
    // check asks where the agent really stands.
    return run.PlayUntil([&] { return agent.RemainingDistance() == 0; }, seconds) &&
           Distance(agent.Owner().Position(), point) <= kArrival;
}

TEST(Navigation, TwoAgentsMeetingInADoorwayBothArrive) {
    TestRun run(kHouse + "- {name: Bob, position: [0, 0, 3], NavAgent: {speed: 2, acceleration: 20}}");
    const Vec3 north{0, kFloor, 3}, south{0, kFloor, -3};
    run.Get<NavAgent>("Ann").SetDestination(north);
    run.Get<NavAgent>("Bob").SetDestination(south);
    float closest = kInfinity;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        run.Frames();
        closest = std::min(closest, Distance(run["Ann"].Position(), run["Bob"].Position()));
    }
    EXPECT_THAT(run["Ann"].Position(), IsNear(north, 0.001f));
    EXPECT_THAT(run["Bob"].Position(), IsNear(south, 0.001f));
    EXPECT_GT(closest, 0.35f);
    EXPECT_THAT(run["Bob"].Forward(), IsNear(-kForward, 0.3f));
    // Ann has arrived there and stands on the very spot.
    EXPECT_TRUE(Reaches(run, run.Get<NavAgent>("Bob"), north)) << "also where another one stands";
}

TEST(Navigation, AgentsNeverStickAmongClutterAndStairs) {
    std::string scene = kHouse + "- {name: Bob, position: [0, 0, 3], NavAgent: {speed: 3}}\n";
    for (int step = 0; step < 12; ++step) {
        // Twelve steps lead down from the loft's east edge at x = -2. The tops go from 2.4 to 0.2,
        // a rise of 0.2 for each 0.3 of length, so the loft can be reached without a link.
        scene += fmt::format("- {{name: Step, position: [{}, {}, 5], BoxCollider: {{size: [0.3, 0.2, 1.4]}}}}\n",
                             -1.85 + 0.3 * step, 2.3 - 0.2 * step);
    }
    for (int crate = 0; crate < 10; ++crate) {
        scene += fmt::format(
            "- {{name: Crate, position: [{}, 0.4, {}], rotation: [0, {}, 0], BoxCollider: {{size: 0.7}}}}\n",
            crate - 4.5, crate % 2 ? -4.5 : -1.6, crate * 23);
    }
    TestRun run(scene);
    auto& ann = run.Get<NavAgent>("Ann");
    ann.speed = 4;
    ASSERT_TRUE(Reaches(run, ann, kInLoft));
    int reachable = 0;
    std::vector<Vec3> corners;
    for (int trip = 0; trip < 100; ++trip) {
        const Vec3 goal =
            *Navigation::Sample({Random::Range(-6.f, 6.f), Random::Range(0.f, 2.6f), Random::Range(-6.f, 6.f)}, 5);
        // A goal without a complete path is passed over; the count after the loop keeps this from
        // emptying the test.
        if (Navigation::FindPath(ann.Owner().Position(), goal, corners) != PathStatus::Complete) continue;
        ++reachable;
        // Bob is sent to where Ann starts from, so that he gets in her way.
        run.Get<NavAgent>("Bob").SetDestination(ann.Owner().Position());
        ASSERT_TRUE(Reaches(run, ann, goal)) << "trip " << trip;
    }
    EXPECT_GT(reachable, 80);
}

TEST(Navigation, AChaserFollowsAMovingTargetAndStandsStillUnderOneOutOfReach) {
    TestRun run(kHouse);
    auto& ann = run.Get<NavAgent>("Ann");
    Vec3 target{-4, kFloor, -4};
    for (Vec3 corner : {Vec3(0, kFloor, -1), Vec3(0, kFloor, 1), Vec3(5, kFloor, 1)}) {
        while (target != corner) {
            // The target is slower than Ann with her 2 m a second. The loop ends only because the
            // last step lands exactly on the corner.
            target = MoveTowards(target, corner, 1.5f * TestRun::kFrame);
            ann.SetDestination(target);
            run.Frames();
            EXPECT_LE(Length(ann.Velocity()), ann.speed + 0.001f);
        }
    }
    EXPECT_THAT(ann.Owner().Position(), IsNear(target, 0.3f));

    // This house has neither stairs nor a ladder. The partial path ends on the floor beneath the
    // goal, and asking again must not make her fidget there.
    EXPECT_FALSE(Reaches(run, ann, kInLoft));
    EXPECT_EQ(ann.Status(), PathStatus::Partial);
    const Vec3 below = ann.Owner().Position();
    EXPECT_THAT(below, IsNear(Vec3(-5, kFloor, 5), kArrival));
    ann.SetDestination(kInLoft);
    run.Play(0.5);
    EXPECT_THAT(ann.Owner().Position(), IsNear(below, 1e-5f));
}

TEST(Navigation, StoppingMovingAndSwitchingOff) {
    TestRun run(kHouse);
    auto& ann = run.Get<NavAgent>("Ann");
    const Vec3 goal{4, kFloor, 4};
    ann.SetDestination(goal);
    // A straight line would be about 8.1 long but runs through the east wall; the bend at the
    // doorway makes it 8.5. The distance is known before a frame has run.
    EXPECT_NEAR(ann.RemainingDistance(), 8.5f, 0.3f);
    run.Play(0.5);
    ann.SetStopped(true);
    const Vec3 halt = ann.Owner().Position();
    run.Play(0.5);
    EXPECT_EQ(ann.Owner().Position(), halt);
    EXPECT_EQ(ann.Velocity(), Vec3(0));

    ann.SetStopped(false);
    ann.Owner().SetPosition({-5, 0.5f, -5});
    run.Frames();
    EXPECT_THAT(ann.Owner().Position(), IsNear(Vec3(-5, kFloor, -5), kArrival));
    EXPECT_FALSE(ann.Warp({50, 0, 0}));
    // The warp keeps the destination: from 2 m away she walks on and halts at the stopping
    // distance of 1.
    EXPECT_TRUE(ann.Warp({4, 0, 2}));
    ann.stoppingDistance = 1;
    run.Play(2);
    EXPECT_NEAR(Distance(ann.Owner().Position(), goal), 1, 0.05f);

    ann.SetDestination({0, 0, -3});
    // While disabled the agent leaves the position alone, even in mid-air. Enabled again it drops
    // to the floor and stays there, so the old destination is forgotten.
    ann.SetEnabled(false);
    ann.Owner().SetPosition({3, 1, -3});
    run.Play(0.2f);
    EXPECT_EQ(ann.Owner().Position(), Vec3(3, 1, -3));
    ann.SetEnabled(true);
    run.Play(0.2f);
    EXPECT_THAT(ann.Owner().Position(), IsNear(Vec3(3, kFloor, -3), 0.001f));
}

TEST(Navigation, ALinkIsAnnouncedWaitedOnAndCrossedInItsTime) {
    TestRun run(kHouse + kLadder);
    auto& ann = run.Get<NavAgent>("Ann");
    ann.SetDestination(kInLoft);
    ASSERT_TRUE(run.PlayUntil([&] { return ann.IsOnLink(); }, 8));
    const NavAgent::LinkCrossing link = *ann.CurrentLink();
    EXPECT_EQ(link.area, "Climbing");
    EXPECT_EQ(link.tag, "ClimbingUp");
    EXPECT_THAT(link.end, IsNear(Vec3(-2.5f, 2.6f, 4), kArrival));

    ann.SetStopped(true);
    run.Play(1);
    EXPECT_THAT(ann.Owner().Position(), IsNear(link.start, 0.001f));
    ann.SetStopped(false);
    for (int frame = 0; frame < 60; ++frame) {
        // Put back to the start before each frame, the agent still gets on, because the crossing
        // goes by its own clock. After one of the two seconds it is 1.8 m up.
        ann.Owner().SetPosition(link.start);
        run.Frames();
    }
    EXPECT_THAT(ann.Owner().Position(), IsNear(Vec3(-1.5f, 1.8f, 4), 0.05f)) << "a script does not hold it back";
    run.Play(1.1f);
    EXPECT_FALSE(ann.IsOnLink());
    EXPECT_TRUE(Reaches(run, ann, kInLoft));
    ann.SetDestination({0, 0, 0});
    EXPECT_EQ(ann.Status(), PathStatus::Partial) << "the ladder is one-way";
}

TEST(Navigation, LinksCanBeAvoidedSwitchedOffAndTakenBack) {
    TestRun run(kHouse + R"(
- {name: Hatch, position: [-1.5, 0, 4], NavLink: {end: [-1, 2.6, 0], area: Climbing}}
- {name: Dog, position: [2, 0, 2], NavAgent: {avoidAreas: [Climbing]}}
)");
    auto& ann = run.Get<NavAgent>("Ann");
    EXPECT_FALSE(Reaches(run, run.Get<NavAgent>("Dog"), kInLoft));
    ann.SetDestination(kInLoft);
    ASSERT_TRUE(run.PlayUntil([&] { return ann.IsOnLink(); }, 8));
    // She is already on the link when the goal changes to one on the floor, and must still get
    // there.
    EXPECT_TRUE(Reaches(run, ann, {3, kFloor, 3})) << "a change of mind on the link";

    ann.SetDestination(kInLoft);
    run.Get<NavLink>().SetEnabled(false);
    run.Frames();
    EXPECT_EQ(ann.Status(), PathStatus::Partial);
    run.Get<NavLink>().SetEnabled(true);
    EXPECT_TRUE(Reaches(run, ann, kInLoft));
}

TEST(Navigation, OnlyStillSolidsAndCarvingObstaclesBlock) {
    TestRun run(kHouse + R"(
- {name: Door, position: [0, 1, 0], BoxCollider: {size: [1, 2, 0.1], moves: true}}
- {name: Curtain, position: [0, 1, 0], BoxCollider: {size: [1, 2, 0.1]}, NavIgnore: {}}
- {name: Zone, position: [0, 1, 0], BoxCollider: {size: 2, isTrigger: true}}
- {name: Chest, position: [0, 0.5, 0], BoxCollider: {size: 1}, NavObstacle: {size: 1, carve: false}}
)");
    std::vector<Vec3> corners;
    const auto way = [&] { return Navigation::FindPath({-4, 1, -2}, {-4, 0, 2}, corners); };
    // Door, curtain, zone and chest all stand in the doorway, and none of them blocks: one moves,
    // one is ignored, one is a trigger and one does not carve.
    ASSERT_EQ(way(), PathStatus::Complete);
    EXPECT_THAT(corners.front(), IsNear(Vec3(-4, kFloor, -2), 0.001f));
    EXPECT_NEAR(LengthThrough(corners), 8.8f, 0.2f);

    run.Get<NavObstacle>().SetCarving(true);
    EXPECT_EQ(way(), PathStatus::Partial);
    run["Chest"].SetPosition({3, 0.5f, 3});
    run.Play(0.5);
    EXPECT_EQ(way(), PathStatus::Complete);
    // The hole has moved along with the chest and is wider than the chest's own half metre to
    // either side.
    EXPECT_FALSE(Navigation::Sample({3, 0, 3}, 0.6f));
}

TEST(Navigation, SamplingKeepsToItsDistanceAcrossSurfaces) {
    TestRun run(kHouse +
                "- {name: Shore, position: [100, -2, 0], BoxCollider: {size: [6, 1, 6]}, NavSurface: {size: 8}}");
    EXPECT_THAT(*Navigation::Sample({3, 9, -3}, 10), IsNear(Vec3(3, kFloor, -3), 0.001f));
    EXPECT_FALSE(Navigation::Sample({3, 12, -3}, 10));
    // Only 8 m beyond the floor's corner along x and along z, but 11.3 m in a straight line, which
    // is what counts.
    EXPECT_FALSE(Navigation::Sample({14, 0, -14}, 10));
    EXPECT_THAT(*Navigation::Sample({101, 0, 1}, 200), IsNear(Vec3(101, -1.5f, 1), 0.001f));
    // With a wide reach the floor 2.6 m below wins over the loft, which no way leads to. With a
    // reach of 1 the floor is too far and the loft itself is found.
    EXPECT_THAT(*Navigation::Sample(kInLoft, 10), IsNear(Vec3(-5, kFloor, 5), kArrival)) << "nobody gets up there";
    EXPECT_THAT(*Navigation::Sample(kInLoft, 1), IsNear(kInLoft, kArrival));
    std::vector<Vec3> corners;
    // The two surfaces are not joined, and the answer is None and not Partial.
    EXPECT_EQ(Navigation::FindPath({0, 0, 0}, {101, -1.5f, 1}, corners), PathStatus::None);
}

TEST(Navigation, TheContentCheckFindsALooseLinkAndAStrandedAgent) {
    TestRun run(kHouse + kLadder + R"(
- {name: Nowhere, position: [3, 0, 3], NavLink: {end: [0, 4, 1]}}
- {name: Lost, position: [40, 0, 0], NavAgent: {}}
)");
    run.Frames();
    // One fault for the link, whose end at (3, 4, 4) hangs in the air, and one for the agent far
    // from the surface. Ann and the ladder add none.
    Run::Current().CheckScene();
    EXPECT_EQ(run.TakeFaults(), 2);
}

}  // namespace
}  // namespace tiptoe
