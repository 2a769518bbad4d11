/*
 * Builds small models from scene text and checks their meshes, the pieces cut from them, the
 * camera and the particles against figures worked out by hand. Model() wraps a list of parts into
 * a scene of one object, and a TestRun opens it and hands back the MeshRenderer. The tests of
 * pieces first dress that mesh with a material and a placement, then cut it by rooms or by size
 * and check that nothing was lost.
 */
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/draw/Piece.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

std::string Model(std::string_view parts) {
    return fmt::format("- {{name: Model, MeshRenderer: {{parts: [{}]}}}}", parts);
}

/// Right only if the mesh is closed and all its triangles face outward.
float VolumeOf(const Mesh& mesh) {
    // Moving the origin leaves the volume of a closed mesh as it is. Without the shift, a missing
    // face whose plane runs through the origin would add nothing to the sum and go unnoticed.
    const auto corner = [&mesh](size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3(3, 5, 7); };
    double volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
    // Each triple product is six times the signed volume of the tetrahedron from the origin to one
    // triangle, so a mesh turned inside out gives a negative result.
    return static_cast<float>(volume / 6);
}

TEST(Parts, APlainModelHasHalfTheSidesAndNoBevelsWhereThatSavesMuch) {
    // An empty plainTriangles means that no plain shape is expected. A sphere of 16 sides falls to
    // 8 around and 4 from pole to pole, with two triangles to a cell: 8 * 4 * 2 = 64.
    const struct {
        const char* parts;
        std::optional<size_t> plainTriangles;
    } kCases[] = {{"{sphere: .2, sides: 16}", 8 * 4 * 2},
                  {"{box: 1}", 12},
                  {"{box: 1, bevel: 0}", std::nullopt},
                  {"{cylinder: [.5, 1], sides: 6, bevel: 0}", std::nullopt},
                  {"", std::nullopt}};
    for (const auto& [parts, plainTriangles] : kCases) {
        TestRun run(Model(parts));
        auto& model = run.Get<MeshRenderer>();
        const Mesh* plain = model.PlainShape();
        ASSERT_EQ(plain != nullptr, plainTriangles.has_value()) << parts;
        if (!plain) continue;
        EXPECT_EQ(plain->indices.size() / 3, *plainTriangles) << parts;
        EXPECT_THAT(plain->Extent().max, IsNear(model.GetMesh().Extent().max, 0.02f)) << parts;
        EXPECT_NEAR(VolumeOf(*plain), VolumeOf(model.GetMesh()), VolumeOf(model.GetMesh()) * 0.2f) << parts;
        // A mesh changed at run time has none.
        model.EditMesh();
        EXPECT_EQ(model.PlainShape(), nullptr) << parts;
    }
}

TEST(Parts, ShapesAreClosedAndFaceOutward) {
    // The volumes follow from each part's own numbers. The capsule of height 3 is a unit sphere
    // plus a cylinder of height 3 - 2 = 1. The torus would be 2 * pi^2 * 2 * 0.25 = pi^2, less a
    // tenth for its flat facets. The last box is doubled by the mirror in x and again in z, then
    // repeated twice: 2 * 2 * 2 = 8.
    const std::pair<const char*, float> volumes[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, bevel: 1}", 4.19f * 0.93f},
        {"{span: [[1, 1, 1], [0, 3, 0]], bevel: 0}", 2},
        {"{ellipsoid: [1, 2, .5]}", 4.19f},
        {"{dome: 1}", 2.09f},
        {"{cylinder: [1, 2], arc: 180}", kPi},
        {"{cone: [1, 0, 3]}", kPi},
        {"{capsule: [1, 3]}", 4.19f + kPi},
        {"{torus: [2, .5]}", kPi * kPi * 0.9f},
        {"{lathe: [[0, 1], [1, 1], [1, 0], [0, 0]]}", kPi},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1}", 3},
        {"{tube: [[0, 0, 0], [0, 20, 0]], radius: .5}", 5 * kPi},
        {"{box: 1, taper: 0, bevel: 0}", 1 / 3.f},
        {"{box: 1, at: [2, 0, 2], mirror: xz, repeat: 2, step: [0, 2, 0]}", 8},
    };
    TestRun run;
    for (const auto& [part, volume] : volumes) {
        run.OpenText(Model(part));
        EXPECT_NEAR(VolumeOf(run.Get<MeshRenderer>().GetMesh()), volume, volume * 0.05f) << part;
    }
}

TEST(Parts, GroupsPlaceTheirPartsAndPassTheirMaterialDown) {
    // Turning by 90 degrees about y carries the group's (0, 2, 3) to (3, 2, 0). As base places the
    // middle of the underside, the second box fills x 2.5 to 3.5 and y 2 to 3.
    TestRun run(
        Model("{box: 1, base: 0, material: Oak},"
              "{turn: [0, 90, 0], material: Red, parts: [{box: 1, base: [0, 2, 3]}]}"));
    auto& model = run.Get<MeshRenderer>();
    EXPECT_THAT(model.WorldBounds().min, IsNear(Vec3(-0.5f, 0, -0.5f), 1e-4f));
    EXPECT_THAT(model.WorldBounds().max, IsNear(Vec3(3.5f, 3, 0.5f), 1e-4f));
    // The last vertex belongs to the box inside the group. That box names no material of its own,
    // so Red must come from the group.
    EXPECT_EQ(model.Materials()[model.GetMesh().vertices.back().slot].Name(), "Red");
}

TEST(Parts, MistakesAreReportedAndLeftOut) {
    for (const char* part :
         {"{at: 1}", "{box: 1, sphere: 1}", "{box: [1, -1, 1]}", "{span: [1]}", "{box: 1, ring: 0}"}) {
        TestRun run(Model(part));
        EXPECT_EQ(run.TakeFaults(), 1) << part;
        EXPECT_TRUE(run.Get<MeshRenderer>().GetMesh().indices.empty()) << part;
    }
}

TEST(Pieces, AFloorIsSharedOutAmongRoomsWithNothingLost) {
    TestRun run(Model("{quad: [10, 10], turn: [-90, 0, 0]}"));
    const Material material;
    const Mat4 placement(1);
    DressedMesh floor;
    floor.Dress(run.Get<MeshRenderer>().GetMesh(), {&material, 1}, 1, {}, &placement);
    // Zone 0 is the floor outside the rooms, and the room at index i gives zone i + 1. The closet
    // lies inside the second room and keeps its 1 square metre, which leaves 4 * 3 - 1 = 11 there
    // and 100 - 12 = 88 outside. The cellar touches the floor only with its top and gets nothing.
    const Bounds closetRoomCellar[] = {{{0, 0, 0}, {1, 2, 1}}, {{0, 0, 0}, {4, 2, 3}}, {{-5, -2, -5}, {5, 0, 5}}};
    std::array<float, 4> areas{};
    for (const Piece& piece : CutIntoPieces(floor, closetRoomCellar)) {
        for (size_t i = 0; i < piece.indices.size(); i += 3) {
            // The y of the area vector is signed, so a triangle turned over by the cutting would
            // lower the sum.
            areas[piece.zone] += AreaVector(TriangleAt(floor.vertices, &piece.indices[i])).y;
        }
    }
    EXPECT_THAT(areas, testing::Pointwise(testing::FloatNear(0.01f), {88.f, 1.f, 11.f, 0.f}));
}

TEST(Pieces, ALongThingIsCutIntoPartsThatCanBeLeftOutApartWithNothingLost) {
    // Forty boxes in a row, 40 metres long, as a fence's pickets are; and one small box, which stays whole.
    for (const auto& [model, least, most] : {std::tuple("{box: .5, bevel: 0, repeat: 40, step: [1, 0, 0]}", 10, 20),
                                             std::tuple("{sphere: .5, sides: 16}", 1, 1)}) {
        TestRun run(Model(model));
        const Material material;
        const Mat4 placement(1);
        DressedMesh mesh;
        mesh.Dress(run.Get<MeshRenderer>().GetMesh(), {&material, 1}, 1, {}, &placement);
        const std::vector<Piece> pieces = CutIntoPieces(mesh, {});
        // A piece of at most 4 metres holds four of these boxes at 1 metre apart, so forty boxes
        // need at least 10 pieces.
        EXPECT_GE(int(pieces.size()), least) << model;
        EXPECT_LE(int(pieces.size()), most) << model;
        size_t indices = 0;
        for (const Piece& piece : pieces) {
            indices += piece.indices.size();
            EXPECT_EQ(piece.planes.size() * 3, piece.indices.size());
            if (pieces.size() > 1) {
                EXPECT_LE(piece.bounds.Size().x, 4.f) << model;
            }
        }
        EXPECT_EQ(indices, mesh.indices.size()) << model;
    }
}

TEST(Pieces, APlainModelIsCutAsTheFullOneWasSoThatEachPieceHasATwinOfTheSamePlace) {
    // Forty bevelled boxes in a row, the middle of which stands in a room.
    TestRun run(Model("{box: .5, repeat: 40, step: [1, 0, 0]}"));
    auto& model = run.Get<MeshRenderer>();
    ASSERT_NE(model.PlainShape(), nullptr);
    const Material material;
    const Mat4 placement(1);
    DressedMesh full, plain;
    full.Dress(model.GetMesh(), {&material, 1}, 1, {}, &placement);
    plain.Dress(*model.PlainShape(), {&material, 1}, 1, {}, &placement);
    // Box 14 ends at x = 14.25, so the wall at 14.2 cuts through it, while the wall at 24.7 runs
    // through the gap before box 25, which starts at 24.75.
    const std::array rooms{Bounds{{14.2f, -1, -1}, {24.7f, 1, 1}}};
    const auto area = [](const DressedMesh& mesh, const std::vector<std::uint32_t>& indices) {
        float sum = 0;
        for (size_t i = 0; i < indices.size(); i += 3)
            sum += Length(AreaVector(TriangleAt(mesh.vertices, &indices[i])));
        return sum;
    };
    const float plainArea = area(plain, plain.indices);
    const std::vector<Piece> pieces = CutIntoPieces(full, rooms);
    // CutLike takes the full mesh's pieces as its pattern and must return the twins in the same
    // order, since the loop below pairs them by index.
    const std::vector<Piece> twins = CutLike(plain, rooms, pieces);
    ASSERT_EQ(twins.size(), pieces.size());
    ASSERT_GT(pieces.size(), 10u);
    float twinsArea = 0;
    std::set<int> zones;
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(twins[i].zone, pieces[i].zone) << i;
        EXPECT_EQ(twins[i].state, pieces[i].state) << i;
        EXPECT_FALSE(twins[i].indices.empty()) << i;
        // Without its bevels a box reaches a little further, and no more.
        EXPECT_TRUE(Grown(pieces[i].bounds, 0.05f).Contains(twins[i].bounds.min)) << i;
        EXPECT_TRUE(Grown(pieces[i].bounds, 0.05f).Contains(twins[i].bounds.max)) << i;
        EXPECT_EQ(twins[i].planes.size() * 3, twins[i].indices.size()) << i;
        twinsArea += area(plain, twins[i].indices);
        zones.insert(pieces[i].zone);
    }
    EXPECT_EQ(zones, (std::set{0, 1}));
    // Area is compared because a room's wall may split a triangle, which changes the number of
    // indices but not the surface.
    EXPECT_NEAR(twinsArea, plainArea, plainArea * 1e-4f);
}

TEST(Pieces, OfFacesThatLookOneWayTheOuterComeFirstSoThatTheyHideTheRest) {
    // A wall of two halves, as the house's are: the inner face of the outer half lies behind the inner half's.
    TestRun run(
        Model("{span: [[0, 0, 0], [4, 3, -.1]], bevel: 0}, {span: [[0, 0, 0], [4, 3, .1]], bevel: 0},"
              "{box: .5, at: [1, 1, 3]}"));
    const Material material;
    const Mat4 placement(1);
    DressedMesh mesh;
    mesh.Dress(run.Get<MeshRenderer>().GetMesh(), {&material, 1}, 1, {}, &placement);
    const std::vector<Piece> pieces = CutIntoPieces(mesh, {});
    ASSERT_EQ(pieces.size(), 1u);
    const Piece& piece = pieces[0];
    const size_t towardZ = std::ranges::find(Piece::kFacings, kForward) - Piece::kFacings.begin();
    std::vector<float> order;
    // facingEnds holds the offset in indices where each facing's run ends; a run starts where the
    // one before it ended, the first at 0.
    for (size_t i = towardZ ? piece.facingEnds[towardZ - 1] : 0; i < piece.facingEnds[towardZ]; i += 3)
        order.push_back(TriangleAt(mesh.vertices, &piece.indices[i])[0].z);
    // Each face is two triangles, hence each depth twice. The box's front is at 3 + 0.25, the
    // inner half's at 0.1, and the outer half's at 0 lies behind that.
    EXPECT_THAT(order, testing::ElementsAre(3.25f, 3.25f, 0.1f, 0.1f, 0.f, 0.f));
}

TEST(Pieces, OfARoundThingOnlyTheSideTowardTheEyeIsListedUnlessItIsTwoSided) {
    TestRun run(Model("{sphere: 1, sides: 16}"));
    const Mat4 placement(1);
    for (const bool twoSided : {false, true}) {
        Material material;
        material.twoSided = twoSided;
        DressedMesh mesh;
        mesh.Dress(run.Get<MeshRenderer>().GetMesh(), {&material, 1}, 1, {}, &placement);
        const std::vector<Piece> pieces = CutIntoPieces(mesh, {});
        ASSERT_EQ(pieces.size(), 1u);
        const Vec3 eye{0.5f, 1, 4};
        std::vector<std::uint32_t> listed;
        pieces[0].ListFacing(eye, 0, listed);
        size_t toward = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Triangle triangle = TriangleAt(mesh.vertices, &mesh.indices[i]);
            toward += glm::dot(AreaVector(triangle), eye - triangle[0]) > 0;
        }
        EXPECT_EQ(listed.size(), twoSided ? mesh.indices.size() : 3 * toward) << twoSided;
        // The count alone could match with the wrong triangles listed, so each one is tested as
        // well.
        for (size_t i = 0; i < listed.size() && !twoSided; i += 3) {
            const Triangle triangle = TriangleAt(mesh.vertices, &listed[i]);
            EXPECT_GT(glm::dot(AreaVector(triangle), eye - triangle[0]), 0);
        }
    }
}

TEST(Camera, RaysAndProjectionsAgreeAlsoInAMirror) {
    TestRun run("- {name: Eye, position: [1, 2, 3], rotation: [0, 90, 0], Camera: {fieldOfView: 90}}");
    Camera& camera = *Camera::Main();
    // The camera looks along +x, so this point is 2 ahead, 1 to the right and 1 up. With 90
    // degrees of view, half the height spans 2 units at that depth, so the point lies half way to
    // the upper edge: 360 + 180 = 540. Across it is 640 + 180 = 820, or 640 - 180 = 460 when
    // mirrored.
    const Vec3 aheadRightAbove{3, 3, 2};
    for (const bool mirrored : {false, true}) {
        camera.mirrored = mirrored;
        const Vec3 pixel = camera.WorldToScreenPoint(aheadRightAbove);
        EXPECT_THAT(pixel, IsNear(Vec3(mirrored ? 460 : 820, 540, 2), 0.01f));
        EXPECT_THAT(camera.ScreenPointToRay(pixel).At(std::sqrt(6.f)), IsNear(aheadRightAbove, 1e-3f));
    }
    EXPECT_TRUE(camera.HasInView(aheadRightAbove));
    EXPECT_FALSE(camera.HasInView({-3, 2, 3}));
}

struct Splashes : Component, ParticleListener {
    void OnParticleCollision(Object&, Vec3 point) override { points.push_back(point); }
    std::vector<Vec3> points;
};

TEST(Particles, CollideUndrawnAndLeaveTheGamesChanceAlone) {
    TestRun run(R"(
- {name: Wall, position: [0, 0, 2.5], BoxCollider: {size: [9, 9, 1]}}
- {name: Jet, Splashes: , ParticleSystem: {burst: 5, rate: 0, speed: 4, collides: true}}
)",
                {}, TestRun::TypesWith<Splashes>());
    // A copy taken before the particles start. Had they drawn from the shared generator, its next
    // number would no longer match the copy's.
    RandomGenerator untouched = Random::Generator();
    run.Get<ParticleSystem>().Play();
    // The wall's near face is at 2.5 - 0.5 = 2, which a particle at speed 4 reaches after 0.5
    // seconds.
    run.Play(0.8f);
    ASSERT_EQ(run.Get<Splashes>().points.size(), 5u);
    EXPECT_NEAR(run.Get<Splashes>().points[0].z, 2, 0.01f);
    EXPECT_EQ(Random::Generator().Next(), untouched.Next());
}

}  // namespace
}  // namespace tiptoe
