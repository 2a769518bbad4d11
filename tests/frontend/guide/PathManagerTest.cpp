#include "frontend/guide/PathManager.h"

#include "core/interactions/Interactable.h"

#include "engine/platform/Prefs.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Find.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// Two rooms either side of z = 0 with a doorway at x = 0; the child stands in the south one.
const std::string kRooms = R"(
- {name: Surface, NavSurface: {center: [0, 2, 0], size: [14, 8, 14]}}
- {name: Floor, position: [0, -0.487, 0], BoxCollider: {size: [12, 1, 12]}}
- {name: West Wall, position: [-3.25, 1, 0], BoxCollider: {size: [5.5, 2, 0.2]}}
- {name: East Wall, position: [3.25, 1, 0], BoxCollider: {size: [5.5, 2, 0.2]}}
- {name: Player, position: [-3, 0, -3]}
- {name: Task, position: [-3, 0.8, 3], active: false}
- {name: Far Task, position: [0, 0.8, 90], active: false}
- {name: Path, PathManager: {Player: /Player, Offset: [0, 0.02, 0], lineMaterial: {color: Sun}}}
)";

LineRenderer* Line() {
    Object* line = FindObject("PathLine");
    return line ? line->Get<LineRenderer>() : nullptr;
}

TEST(PathLine, LeadsThroughTheDoorwayWhileTheTargetShowsAndGoesWithIt) {
    TestRun run(kRooms);
    Object& task = run["Task"];
    task.Add<PathTarget>();
    task.SetActive(true);
    run.Frames(2);
    ASSERT_TRUE(Line());
    const List<Vec3>& points = Line()->points;
    ASSERT_GE(points.size(), 3u) << "the way bends through the doorway";
    EXPECT_NEAR(points.front().x, -3, 0.05);
    EXPECT_NEAR(points.back().z, 3, 0.05);
    EXPECT_TRUE(std::ranges::any_of(points, [](Vec3 p) { return std::abs(p.x) < 0.6f && std::abs(p.z) < 0.3f; }));
    EXPECT_TRUE(std::ranges::all_of(points, [](Vec3 p) { return p.y == 0.02f; })) << "flat at his feet";

    run.Play(0.25f);
    EXPECT_NE(Line()->tint, (Color{1, 1, 1, 1})) << "it pulses towards red";
    run["Player"].SetPosition({3, 0, -3});
    run.Frames();
    EXPECT_NEAR(Line()->points.front().x, 3, 0.05) << "it follows him";

    task.SetActive(false);
    run.Frames();
    EXPECT_FALSE(run.Get<PathManager>("Path").Target);
    run.Frames();
    EXPECT_FALSE(Line());
}

/// The least distance of the line's middle from the ends of the walls beside the doorway.
float ClearanceOfTheDoorway(const List<Vec3>& points) {
    float least = kInfinity;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        for (float share = 0; share <= 1; share += 0.01f) {
            const Vec3 p = Lerp(points[i], points[i + 1], share);
            const float x = std::abs(p.x) < 0.5f ? 0.5f : std::abs(p.x), z = std::clamp(p.z, -0.1f, 0.1f);
            least = std::min(least, std::hypot(std::abs(p.x) - x, p.z - z));
        }
    }
    return least;
}

// The mesh keeps a body's radius from the walls, so a way round their ends grazes them, and so would he, following it.
TEST(PathLine, TurnsWideOfTheCornersItGoesRound) {
    TestRun run(kRooms);
    Object& task = run["Task"];
    task.Add<PathTarget>();
    task.SetActive(true);
    run.Frames(2);
    ASSERT_TRUE(Line());
    EXPECT_GE(ClearanceOfTheDoorway(Line()->points), 0.4f) << "half the line's width and more";
    EXPECT_NEAR(Line()->points.front().x, -3, 0.05);
    EXPECT_NEAR(Line()->points.back().z, 3, 0.05);
}

TEST(PathLine, NoneOutsidePracticeAndNoneToATargetFarFromTheFloor) {
    TestRun run(kRooms);
    auto& path = run.Get<PathManager>("Path");
    Prefs::SetInt("Difficulty", 2);
    path.SetNewTarget(run["Task"]);
    run.Frames();
    EXPECT_FALSE(path.Target || Line());

    Prefs::SetInt("Difficulty", 0);
    path.SetNewTarget(run["Far Task"]);
    run.Frames();
    EXPECT_TRUE(run.Logged("Target is not near a NavMesh area."));
    EXPECT_FALSE(Line());
    path.SetNewTargetNew(run["Task"]);
    EXPECT_EQ(path.Target.Get(), &run["Far Task"]) << "no hint shows its markers";
}

// A door hung at the west side of the doorway stands open into the north room, along x = -0.5: the mesh knows nothing
// of it, and the way to the task, north-west, runs straight under it into the corner behind.
const std::string kDoor = R"(
- name: Door
  position: [-0.5, 0, 0]
  BoxCollider: {center: [0.5, 1, 0], size: [1, 2, 0.06], moves: true}
  Interactable: {_openAtStart: true}
  ClipPlayer: {clips: {Open: {keys: {0.5: {self: [0, -90, 0]}}}}}
  AnimationInteraction: {_animationOpen: Open, stopsAtBodies: true}
)";

/// The least distance of the line's middle from the open leaf, from x = -0.5, z = 0 to z = 1.
float ClearanceOfTheLeaf(const List<Vec3>& points) {
    float least = kInfinity;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        for (float share = 0; share <= 1; share += 0.01f) {
            const Vec3 p = Lerp(points[i], points[i + 1], share);
            const float along = std::clamp(p.z, 0.f, 1.f);
            least = std::min(least, std::hypot(p.x + 0.5f, p.z - along));
        }
    }
    return least;
}

TEST(PathLine, GoesRoundTheEdgeOfAnOpenDoorAndStraightThroughAShutOne) {
    TestRun run(kRooms + kDoor);
    Object& task = run["Task"];
    task.Add<PathTarget>();
    task.SetActive(true);
    run.Frames(2);
    ASSERT_TRUE(Line());
    EXPECT_GE(ClearanceOfTheLeaf(Line()->points), 0.29f) << "half the line's width and a little";
    EXPECT_NEAR(Line()->points.back().x, -3, 0.05);
    EXPECT_NEAR(Line()->points.back().z, 3, 0.05);

    run.Get<Interactable>("Door").ForceClose();
    run.Play(1);
    EXPECT_LT(ClearanceOfTheLeaf(Line()->points), 0.2f) << "the doorway is free again, and the way takes it";
}

}  // namespace
}  // namespace tiptoe
