/*
 * Runs the creature, its legs and the lesser characters in tiny scenes and measures what they
 * produce. A Lurker deploys Leg objects, and each leg carries a LineRenderer and a MeshRenderer
 * whose buffers the long walk keeps watching. The other tests cover the tube mesh by itself, a
 * scream's playback and characters that are not in the scene at all.
 */
#include <set>

#include "characters/creature/Leg.h"
#include "characters/creature/Lurker.h"
#include "characters/others/Dog.h"
#include "characters/others/ExplorerStates.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

const std::string kBody =
    "- {name: Body, position: [30, 1, 0], Lurker: {legPrefab: {prefab: CreatureLeg}}, Movement: {velocity: [2, 0, "
    "0]}}\n";
const std::string kFloor = "- {name: Floor, BoxCollider: {center: [0, -.5, 0], size: [400, 1, 40]}}\n";

TEST(CylinderMesh, WrapsItsLineFacingOutward) {
    TestRun run(
        "- {name: Tube, position: [1, 2, 3], LineRenderer: {width: .2}, MeshRenderer: {}, CylinderMesh: {verticeCount: "
        "4}}");
    const auto meshOf = [&](int points) {
        List<Vec3>& line = run.Get<LineRenderer>().points;
        line.clear();
        // The points start at the object's own position and step along Z, so in its local space
        // they lie on the axis at 0, 1, 2 and so on.
        for (int i = 0; i < points; ++i) line.push_back({1, 2, 3 + i});
        run.Frames();
        return run.Get<MeshRenderer>().GetMesh();
    };
    // The vertices come to 4 for each point but the last, plus 1: four points give 3 * 4 + 1 = 13
    // and two give 5. Each further point adds 8 triangles, so 3 + 2 * 8 = 19. Fewer than two
    // points give an empty mesh.
    for (const auto& [points, vertices, triangles] : {std::tuple{4, 13u, 19u}, {2, 5u, 3u}, {1, 0u, 0u}, {0, 0u, 0u}}) {
        const Mesh mesh = meshOf(points);
        EXPECT_EQ(mesh.vertices.size(), vertices) << points;
        EXPECT_EQ(mesh.indices.size(), 3 * triangles) << points;
    }
    // With 4 vertices to a ring, index 5 belongs to the second one, 1 unit along the axis.
    // Subtracting kForward leaves the offset from the axis, which is half the width of .2.
    const MeshVertex middle = meshOf(4).vertices[5];
    const Vec3 fromAxis = middle.position - kForward;
    EXPECT_NEAR(Length(fromAxis), 0.1, 1e-4);
    EXPECT_LT(Angle(middle.normal, fromAxis), 30);
}

TEST(Lurker, WalksOnPooledLegsWhoseBuffersStayPut) {
    TestRun run(kBody + kFloor);
    const Lurker& lurker = run.Get<Lurker>();
    std::set<const void*> buffers;
    for (int frame = 0; frame < 3600; ++frame) {
        run.Frames();
        ASSERT_LE(lurker.legCount, 20);
        for (Leg* leg : FindAll<Leg>()) {
            const Mesh& mesh = leg->Owner().Require<MeshRenderer>().GetMesh();
            // An empty mesh has no buffers worth noting and no last vertex to read below.
            if (mesh.vertices.empty()) continue;
            buffers.insert(
                {mesh.vertices.data(), mesh.indices.data(), leg->Owner().Require<LineRenderer>().points.data()});
            ASSERT_LT(Length(mesh.vertices.back().position), 10) << "a foot was left behind";
        }
    }
    // Passing true counts inactive legs too, so those waiting for reuse are included.
    const size_t made = FindAll<Leg>(true).size();
    EXPECT_GE(lurker.deployedLegs, 4);
    EXPECT_LE(made, 32u);
    // Three addresses for each leg ever made: if a vertex, index or point list moved to new memory
    // during the 3600 frames, the set would hold more.
    EXPECT_EQ(buffers.size(), 3 * made);
}

TEST(Lurker, ReachesForNothingWhereThereIsNoGround) {
    TestRun run(kBody);
    run.Play(1);
    Lurker& lurker = run.Get<Lurker>();
    EXPECT_EQ(lurker.legCount, 0);

    const Vec3 foot = lurker.Owner().Position() + Vec3(3, -1, 0);
    // With no floor the Lurker finds no footing by itself, but a leg asked for directly must still
    // reach the given point within 2 seconds.
    lurker.RequestLeg(foot, 10);
    run.Play(2);
    EXPECT_THAT(run.Get<LineRenderer>().points.back(), IsNear(foot, 0.05));
}

TEST(Explorer, AtBayLetsHisScreamFinish) {
    TestRun run(kFloor + R"(
- {name: Walkable, NavSurface: {size: [8, 4, 8]}}
- {name: Language, LocalizationUtils: }
- {prefab: Voices, with: {speakers: [Vavi]}}
- {name: Enemy, position: [10, 0, 0]}
- {name: Marks, children: [{prefab: Mark, with: {kind: WayPointVavi}}]}
- {prefab: VaviFigure, name: Vavi, NavAgent: , Vavi: {enemyTransform: Enemy, parentWayPoints: Marks, phraseGroup: Vavi Phrases}}
)");
    run.Play(0.3);
    // A scream started afresh on every frame would stay near 0, whereas one left alone has played
    // for most of the 0.3 seconds.
    EXPECT_GT(run["Vavi"].FindDescendant("Voice")->Require<AudioSource>().PlaybackTime(), 0.2);
}

TEST(OtherCharacters, MadeOnDemandStayInert) {
    TestRun run("- name: Nothing");
    // The scene holds none of these characters, so Instance has to supply them, and the calls must
    // cope without any of their usual surroundings.
    Dog::Instance()->StartGame();
    Dog::Instance()->PutMeat();
    Radu::Instance()->NextState(std::make_shared<RaduDeadState>());
    Vavi::Instance()->AvoidEnemy();
    run.Play(1);
    EXPECT_EQ(Dog::Instance()->StateName(), "none");
    EXPECT_EQ(Vavi::Instance()->StateName(), "VaviIdleState");
}

}  // namespace
}  // namespace tiptoe
