#include "frontend/guide/PathManager.h"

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

}  // namespace
}  // namespace tiptoe
