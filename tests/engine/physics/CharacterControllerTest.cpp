/*
 * Walks a capsule through small obstacle courses and checks where it ends up. Each course adds its
 * obstacles as scene text to a shared floor, lets the walker settle, then moves it frame by frame
 * with a steady downward push. The expected places include a gap of 0.01 m that the controller
 * keeps from surfaces, so it stands at y 0.01 on the floor and its centre stops 0.26 m short of a
 * wall.
 */
#include "engine/physics/CharacterController.h"

#include "engine/math/Random.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

/// A capsule 1.4 m tall and 0.5 m wide, its object at its feet, on a wide floor among `obstacles`.
struct Course {
    explicit Course(const std::string& obstacles)
        : run(R"(
- { name: Floor, position: [0, -0.5, 0], BoxCollider: { size: [200, 1, 200] } }
- { name: Walker, layer: Player, CharacterController: { center: [0, 0.7, 0], height: 1.4, radius: 0.25 } }
)" + obstacles) {
        Walk({}, 0.1f);
    }

    /// Returns where that led.
    Vec3 Walk(Vec3 velocity, float seconds) {
        // The small margin keeps rounding in the summed time from adding a frame at the end.
        for (float time = 0; time < seconds - 0.001f; time += TestRun::kFrame) {
            // The push of 2 m/s downward keeps the walker on the ground, as Move is given no other
            // gravity. An upward velocity passed in loses 2 m/s to it.
            controller.Move((velocity - 2.f * kUp) * TestRun::kFrame);
            run.Frames();
        }
        return controller.Owner().Position();
    }

    // Has to be declared before the controller, which is looked up in it during construction.
    TestRun run;
    CharacterController& controller = run.Get<CharacterController>();
};

std::string Box(Vec3 center, Vec3 size, Vec3 rotation = {}) {
    const auto text = [](Vec3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); };
    return fmt::format("- {{ name: Box, position: {}, rotation: {}, BoxCollider: {{ size: {} }} }}\n", text(center),
                       text(rotation), text(size));
}

TEST(CharacterController, CrossesFloorsAndSeamsAtFullSpeedAndStaysGrounded) {
    std::string tiles;
    // The tiles' tops lie level with the floor at y 0, so what is tested is the seams between
    // them.
    for (int i = 0; i < 10; ++i) tiles += Box({0, -0.05f, i}, {1, 0.1f, 1});
    Course course(tiles);
    for (int frame = 0; frame < 1200; ++frame) {
        course.Walk({0.1f, 0, 3}, TestRun::kFrame);
        ASSERT_TRUE(course.controller.IsGrounded()) << frame;
        ASSERT_THAT(course.controller.Velocity(), IsNear(Vec3(0.1f, 0, 3), 0.05f)) << frame;
    }
}

TEST(CharacterController, ClimbsStepsUpToItsOffsetAtAnyPace) {
    for (const float speed : {0.3f, 1.5f, 5.f}) {
        for (const float height : {0.02f, 0.1f, 0.2f, 0.29f, 0.35f, 0.6f}) {
            // The step's face is at z 1. Walking for 3 / speed seconds covers 3 m at any pace, so
            // a climbed step ends at z 3 and one too high stops the walker at 1 - 0.26 = 0.74.
            Course course(Box({0, height / 2, 6}, {4, height, 10}));
            const Vec3 end = course.Walk(kForward * speed, 3 / speed);
            const Vec3 expected = height < 0.3f ? Vec3(0, height, 3) : Vec3(0, 0, 0.74f);
            EXPECT_NEAR(end.y, expected.y + 0.01f, 0.005f) << height << " at " << speed;
            EXPECT_NEAR(end.z, expected.z, 0.1f) << height << " at " << speed;
        }
    }
}

TEST(CharacterController, TakesAStaircaseUpAndDown) {
    std::string stairs;
    // Step i has its face at z 1 + 0.25i and its top at 0.18(i + 1). The tenth is thus 1.8 m high
    // and begins at z 3.25, before the walk's end at z 4.
    for (int i = 0; i < 10; ++i) stairs += Box({0, 0.09f + 0.18f * i, 6 + 0.25f * i}, {2, 0.18f, 10});
    Course course(stairs);
    EXPECT_THAT(course.Walk(kForward * 2.f, 2), IsNear(Vec3(0, 1.81f, 4), 0.2f));
    EXPECT_THAT(course.Walk(kForward * -2.f, 2), IsNear(Vec3(0, 0.01f, 0), 0.2f));
}

TEST(CharacterController, StandsOnGentleSlopesAndSlidesOffSteepOnes) {
    const auto ramp = [](float degrees) { return Box({0, 0, 1}, {10, 0.01f, 20}, {-degrees, 0, 0}); };
    {
        Course course(ramp(35));
        const Vec3 top = course.Walk(kForward * 2.f, 2);
        EXPECT_NEAR(top.z, 4, 0.05f);
        // Standing still for a second under the downward push must not make it creep downhill.
        EXPECT_THAT(course.Walk({}, 1), IsNear(top, 0.002f));
        EXPECT_TRUE(course.controller.IsGrounded());
    }
    Course course(ramp(60));
    EXPECT_LT(course.Walk(kForward * 2.f, 2).y, 0.1f);
    // One metre past its centre the 60 degree ramp is about 1.73 m high, so the walker is set down
    // just above it and has to slide to the floor.
    course.controller.Owner().SetPosition({0, 2.1f, 2});
    EXPECT_LT(course.Walk({}, 3).y, 0.05f);
}

TEST(CharacterController, SlidesAlongWallsAndRestsInCorners) {
    Course course(Box({0, 1, 1.05f}, {40, 2, 0.1f}) + Box({4, 1, 0}, {0.1f, 2, 10}, {0, 40, 0}));
    // Only the part of the motion into the wall is lost: x still gains its full 2 m while z stops
    // at 0.74.
    EXPECT_THAT(course.Walk({2, 0, 2}, 1), IsNear(Vec3(2, 0.01f, 0.74f), 0.02f));
    const Vec3 corner = course.Walk({2, 0, 2}, 2);
    // Pushing on into the corner must not make it tremble, nor may it stick when it then walks
    // away.
    for (int frame = 0; frame < 30; ++frame)
        EXPECT_THAT(course.Walk({2, 0, 2}, TestRun::kFrame), IsNear(corner, 0.002f));
    EXPECT_LT(course.Walk({-2, 0, 0}, 1).x, corner.x - 1.9f);
}

TEST(CharacterController, FitsUnderALowCeilingOnlyWhenShortEvenOverASill) {
    // The ceiling's underside is at 1 m and the sill's top at 0.12, which leaves 0.88 m: too low
    // for 1.4 m, enough for 0.8 m.
    Course course(Box({0, 1.5f, 3}, {4, 1, 4}) + Box({0, 0.06f, 3}, {4, 0.12f, 4}));
    EXPECT_NEAR(course.Walk(kForward, 2).z, 0.74f, 0.02f);
    course.controller.SetHeight(0.8f);
    // The centre drops to half the new height, so the feet stay at the object's origin.
    course.controller.SetCenter({0, 0.4f, 0});
    EXPECT_THAT(course.Walk(kForward, 2), IsNear(Vec3(0, 0.13f, 2.74f), 0.05f));
    // The head stops 0.01 m below the ceiling: 1 - 0.01 - 0.8 = 0.19.
    EXPECT_NEAR(course.Walk(kUp * 9.f, 0.5f).y, 0.19f, 0.005f);
    EXPECT_FALSE(course.controller.IsGrounded());
}

TEST(CharacterController, GivesWayToADoorButIsNotPressedThroughTheWall) {
    Course course(Box({0, 1, 1}, {10, 2, 0.05f}) +
                  "- { name: Door, position: [0, 1, -1], BoxCollider: { size: [2, 2, 0.05] } }\n");
    float farthest = 0;
    // The door ends with its face at about z 0.906 and the wall begins at 0.975, so the walker
    // cannot fit between them. It may be pushed up to the wall, at 0.975 - 0.26 = 0.715, but no
    // farther.
    for (int frame = 0; frame < 58; ++frame) {
        course.run["Door"].SetPosition({0, 1, -1 + frame * 0.033f});
        farthest = std::max(farthest, course.Walk({}, TestRun::kFrame).z);
    }
    EXPECT_NEAR(farthest, 0.715f, 0.01f);
}

TEST(CharacterController, WalksOutOfADoorThatPinsItWhereItHasNoRoomToGiveWay) {
    // Beside a cupboard by the wall, in a gap narrower than he is, its door swings in and presses him to the wall, its
    // free edge leaning toward it: the way out ahead is narrower than he is too.
    Course course(Box({-0.3f, 1, 0}, {0.1f, 2, 10}) + Box({0.74f, 1, 1.1f}, {1, 2, 2}) +
                  "- { name: Door, position: [1, 1, -0.3], rotation: [0, 10, 0], BoxCollider: { size: [0.1, 2, 1] } "
                  "}\n");
    for (int frame = 0; frame <= 20; ++frame) {
        course.run["Door"].SetPosition({1 - frame * 0.04f, 1, -0.3f});
        course.Walk({}, TestRun::kFrame);
    }
    course.Walk({}, 0.5f);
    // The wall's face is at x -0.25, so resting against it puts the centre at 0.01.
    EXPECT_NEAR(course.controller.Owner().Position().x, 0.01f, 0.005f);
    EXPECT_LT(course.Walk({0, 0, -2}, 2).z, -1.5f);
}

TEST(CharacterController, PassesThroughEverythingOnTheGhostLayer) {
    Course course(Box({0, 1, 1}, {10, 2, 0.1f}));
    course.controller.Owner().SetLayer(3);
    // The floor no longer holds it either, so the push takes it 2 m down in the same second that
    // it passes the wall.
    EXPECT_THAT(course.Walk(kForward * 2.f, 1), IsNear(Vec3(0, -2, 2), 0.05f));
}

TEST(CharacterController, NeverLeavesAClutteredRoomHoweverItIsThrownAbout) {
    // A fixed seed gives the same room and the same dashes each time, so a failing dash number can
    // be replayed.
    RandomGenerator random(7);
    std::string room = Box({0, 2.5f, 0}, {7, 0.05f, 7});
    for (const float side : {-3.f, 3.f}) room += Box({side, 1, 0}, {0.05f, 4, 7}) + Box({0, 1, side}, {7, 4, 0.05f});
    for (int i = 0; i < 12; ++i) {
        // The random part takes at most 0.6 from 0.7, so no side of a box gets thinner than 0.1 m.
        room += Box(Euler(0, i * 30.f, 0) * kForward * 2.3f, Vec3(0.7f) + random.InsideUnitSphere() * 0.6f,
                    random.InsideUnitSphere() * 90.f);
    }
    Course course(room);
    for (int dash = 0; dash < 600; ++dash) {
        // One dash in five may reach 90 m/s, or 27 m in 0.3 s, across a room 6 m wide.
        const Vec3 place = course.Walk(random.InsideUnitSphere() * (dash % 5 == 0 ? 90.f : 6.f), 0.3f);
        // Clamping gives the nearest point within bounds, so a place inside matches itself and one
        // outside fails once it is more than 0.01 m out.
        ASSERT_THAT(place, IsNear(glm::clamp(place, Vec3(-2.72f, 0, -2.72f), Vec3(2.72f, 1.07f, 2.72f)), 0.01f))
            << dash;
    }
}

}  // namespace
}  // namespace tiptoe
