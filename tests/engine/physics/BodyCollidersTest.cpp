/*
 * Checks closest points on colliders, the length of the physics step, and colliders on animated
 * children. The scenes are written as text and looked up by name. The physics step is global state
 * that outlives a run, so a test that changes it has to leave the default behind.
 */
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(ClosestPoint, LiesOnTheShapeOrIsThePointItselfInside) {
    TestRun run(R"(
- { name: Box, position: [0, 1, 0], rotation: [0, 90, 0], BoxCollider: { size: [2, 1, 4] } }
- { name: Ball, position: [5, 0, 0], scale: 2, SphereCollider: { radius: 0.5 } }
- { name: Pill, position: [0, 0, 5], CapsuleCollider: { radius: 0.25, height: 2 } }
)");
    struct Row {
        const char* collider;
        Vec3 from, closest;
    };
    // Turned by 90 degrees, the 2 by 1 by 4 box reaches 2 m along x and 1 m along z from its
    // centre, and from 0.5 to 1.5 in height. A point inside comes back unchanged.
    const Row rows[] = {
        {"Box", {0, 1, 10}, {0, 1, 1}},    // turned, so its width now lies along z
        {"Box", {9, 5, 0}, {2, 1.5f, 0}},  // to a corner
        {"Box", {0.5f, 1, 0}, {0.5f, 1, 0}},      {"Ball", {5, 3, 0}, {5, 1, 0}},  // scaled to a radius of 1
        {"Pill", {1, 0.5f, 5}, {0.25f, 0.5f, 5}}, {"Pill", {0, 3, 5}, {0, 1, 5}}, {"Pill", {0, 0, 6}, {0, 0, 5.25f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.collider);
        EXPECT_THAT(run.Get<Collider>(row.collider).ClosestPoint(row.from), IsNear(row.closest, 1e-4f));
    }
}

TEST(PhysicsStep, AFinerStepSimulatesTheSameFallInMoreSteps) {
    const auto fall = [](float step) {
        TestRun run("- { name: Ball, position: [0, 10, 0], Rigidbody:, SphereCollider: { radius: 0.1 } }");
        Time::SetPhysicsStep(step);
        run.Play(0.5f);
        const float height = run["Ball"].Position().y;
        // The step is put back before returning, or the next fall and later tests would inherit
        // this one.
        Time::SetPhysicsStep(Time::kPhysicsStep);
        return height;
    };
    // Half a second of free fall drops it 1.226 m; finer steps come nearer to that.
    const float exact = 10 - 0.5f * 9.81f * 0.25f;
    EXPECT_NEAR(fall(0.001f), exact, 0.01f);
    EXPECT_NEAR(fall(Time::kPhysicsStep), exact, 0.06f);
}

TEST(PhysicsStep, StaysWithinItsBounds) {
    TestRun run;
    Time::SetPhysicsStep(0);
    EXPECT_EQ(Time::PhysicsStep(), Time::kShortestPhysicsStep);
    // The default step is also the longest: a request for 1 s is cut down to it, which leaves the
    // default in place afterwards.
    Time::SetPhysicsStep(1);
    EXPECT_EQ(Time::PhysicsStep(), Time::kPhysicsStep);
}

TEST(BodyColliders, FollowTheBonesThatAClipMoves) {
    TestRun run(R"(
- name: Figure
  Animator:
    controller:
      states: { Raise: { clip: { wrap: Hold, keys: { 0: { Arm.move: [0, 0, 0] }, 0.5: { Arm.move: [0, 1, 0] } } } } }
  children: [{ name: Arm, layer: Npc, BoxCollider: { size: [0.2, 0.2, 0.2] } }]
)");
    // The clip ends at 0.5 s and holds its last key, so after 1 s the arm stands at a height of 1.
    run.Play(1);
    const auto hit = Physics::Raycast({0, 1, -5}, kForward, kInfinity, LayerMask::Of(8));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "Arm");
    // Nothing may be left at the height where the arm began.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, kForward, kInfinity, LayerMask::Of(8)));
}

}  // namespace
}  // namespace tiptoe
