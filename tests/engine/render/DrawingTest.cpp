/*
 * Draws small scenes, written as text, into an offscreen context and checks the pixels and the
 * numbers of triangles and draws. A test sets up objects in the run, picks a quality level in the
 * shared RenderSettings and calls Draw, which plays the run on, renders and reads the screen back
 * into picture. The picture and DrawCounts then describe that last Draw, so a change to the scene
 * shows in neither until Draw is called again. Tests that compare triangle counts use the low end
 * of the quality levels or switch shadows off, since shadows add triangles of their own.
 */
#include <fstream>
#include <sstream>

#include "engine/platform/OffscreenContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/draw/Scenery.h"
#include "engine/render/draw/View.h"
#include "engine/render/draw/ZoneLights.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

constexpr int kWidth = 320, kHeight = 180;
// kNothing is black, which is also what a camera with a Color background shows here when the scene
// names no backgroundColor.
constexpr Vec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kNothing{0};

// The eye looks along +Z. The wall stands at z -2, between the eye and the box, and covers the box
// as soon as a test makes it active.
constexpr const char* kBoxAndWall = R"(
- {name: Eye, position: [0, 0, -5], Camera: {background: Color}}
- {name: Box, position: [2, 0, 0], MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{box: 1}]}}
- {name: Wall, active: false, MeshRenderer: {material: {color: [0, 0, 1], unlit: true}, parts: [{box: [9, 9, .1], at: [0, 0, -2], bevel: 0}]}}
)";

// context is declared first so that it exists before renderer is built and is destroyed after
// everything that may draw with it.
class Drawing : public testing::Test {
protected:
    void Draw() {
        run.Frames();
        renderer.Draw(kWidth, kHeight);
        picture = ReadScreen(kWidth, kHeight);
    }
    // Viewport heights count upward and picture rows downward, hence 1 - y: a point in the middle
    // of the view, at 0.5 and 0.5, reads pixel 160, 90. The point has to lie in view, and the
    // camera must not have moved since the last Draw. If something stands in front of the point,
    // its colour is returned.
    Vec3 ColorAt(Vec3 point) const {
        const Vec3 seen = Camera::Main()->WorldToViewportPoint(point);
        return picture.Get(static_cast<int>(seen.x * kWidth), static_cast<int>((1 - seen.y) * kHeight));
    }
    // A pixel counts when its colour lies within 0.1 of the one asked for, so blended edge pixels
    // fall out of the number.
    int Count(Vec3 color) const {
        int count = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) count += Distance(picture.Get(i % kWidth, i / kWidth), color) < 0.1f;
        return count;
    }

    OffscreenContext context{kWidth, kHeight};
    WorldRenderer renderer;
    TestRun run{kBoxAndWall};
    Bitmap picture;
};

TEST_F(Drawing, BatchedModelsFollowMovesMaterialsAndSwitches) {
    auto& box = run.Get<MeshRenderer>("Box");
    Draw();
    EXPECT_THAT(ColorAt({2, 0, 0}), IsNear(kRed, 0.1f));
    run["Box"].SetPosition({-2, 0, 0});
    // The first pass draws right after the move, the second once the box has kept still for a
    // second. The old place must be empty and the new one filled in both.
    for (const char* state : {"moving", "resting"}) {
        Draw();
        EXPECT_THAT(ColorAt({2, 0, 0}), IsNear(kNothing, 0.1f)) << state;
        EXPECT_THAT(ColorAt({-2, 0, 0}), IsNear(kRed, 0.1f)) << state;
        run.Play(1);
    }
    // The colour is changed in place on the shared material, with no call on the renderer, so
    // drawing has to notice it by itself.
    box.Materials()[0]->color = {0, 1, 0};
    Draw();
    EXPECT_THAT(ColorAt({-2, 0, 0}), IsNear(kGreen, 0.1f));
    box.SetEnabled(false);
    Draw();
    // All 57600 pixels are black, so nothing of the switched-off box is left in a batch.
    EXPECT_EQ(Count(kNothing), kWidth * kHeight);
}

TEST_F(Drawing, AMirroredCameraSwapsSidesAndStillSeesFronts) {
    run.OpenText(R"(
- {name: Eye, position: [0, 0, -5], Camera: {background: Color, mirrored: true}}
- {name: Card, MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{quad: 1, at: [2, 0, 0], turn: [0, 180, 0]}]}}
)");
    // Mirroring reverses the order in which a triangle's corners appear on screen, so without this
    // the card's front would be taken for its back and left out.
    RenderSettings::Current().invertCulling = true;
    Draw();
    // Pixel 98 lies left of the middle, 160, although the card is at x 2, to the right of an
    // unmirrored eye.
    EXPECT_THAT(Vec3(picture.Get(98, kHeight / 2)), IsNear(kRed, 0.1f));
}

TEST_F(Drawing, NothingIsDrawnWhereTheInterfaceHidesTheScreen) {
    RenderSettings::Current().qualityLevel = RenderSettings::kLowest;
    // Hidden rectangles are given in pixels counted from the bottom, so the viewport point is only
    // scaled here and not flipped.
    const Vec2 box = Vec2(Camera::Main()->WorldToViewportPoint({2, 0, 0})) * Vec2(kWidth, kHeight);
    const auto draw = [&](ScreenRect hidden) {
        run.Frames();
        renderer.Draw(kWidth, kHeight, {&hidden, 1});
        picture = ReadScreen(kWidth, kHeight);
    };
    // Wholly hidden, the box is left out: only the depth of the hidden part is cleared.
    draw({box - 40.f, box + 40.f});
    EXPECT_EQ(DrawCounts::Current().triangles, 0);
    EXPECT_EQ(Count(kRed), 0);
    // Half hidden, it shows beside the hidden part and not within it.
    draw({box, box + 60.f});
    EXPECT_GT(DrawCounts::Current().triangles, 0);
    // Takes a point counted from the bottom, as the rectangles are, and turns it into a picture
    // row counted from the top: height 0 is row 179.
    const auto at = [&](Vec2 point) { return Vec3(picture.Get(int(point.x), kHeight - 1 - int(point.y))); };
    EXPECT_THAT(at(box - 5.f), IsNear(kRed, 0.1f));
    EXPECT_THAT(at(box + 5.f), IsNear(kNothing, 0.1f));
}

TEST_F(Drawing, AroundABigHiddenPartEachBandIsDrawnAsTheWholePictureWouldBe) {
    // The wall behind the box crosses the hidden middle into every band; the box lies wholly within the middle.
    run["Wall"].SetActive(true);
    // The wall's part lies at z -2 within its object, which puts it at z 3, behind the box. Three
    // times its size it is 27 wide and fills the whole view.
    run["Wall"].SetPosition({0, 0, 5});
    run["Wall"].SetLocalScale({3, 3, 1});
    run["Box"].SetPosition({0, 0, 0});
    RenderSettings::Current().qualityLevel = RenderSettings::kLow;
    // Half the picture each way and centred, which leaves bands 80 pixels wide at the sides and 45
    // high above and below.
    const ScreenRect middle{Vec2(80, 45), Vec2(240, 135)};
    const auto draw = [&](std::span<const ScreenRect> hidden) {
        run.Frames();
        renderer.Draw(kWidth, kHeight, hidden);
        return ReadScreen(kWidth, kHeight);
    };
    const Bitmap whole = draw({}), banded = draw({&middle, 1});
    int differing = 0, blue = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The rectangle counts heights from the bottom and y counts rows from the top, so y is
            // flipped before the comparison.
            const bool hidden = x >= 80 && x < 240 && kHeight - 1 - y >= 45 && kHeight - 1 - y < 135;
            if (hidden) continue;
            differing += Distance(Vec3(whole.Get(x, y)), Vec3(banded.Get(x, y))) > 0.01f;
            blue += Distance(Vec3(banded.Get(x, y)), kBlue) < 0.1f;
        }
    }
    EXPECT_EQ(differing, 0);
    // 57600 - 14400 = 43200 pixels, all those outside the middle. This also keeps two equally
    // empty pictures from passing as equal.
    EXPECT_EQ(blue, kWidth * kHeight - 160 * 90);
}

TEST_F(Drawing, TheFloorBelowAPointFollowsFloorsThatMoveAndComeToRest) {
    run.OpenText(R"(
- {name: Eye, position: [0, 1, -5], Camera: {background: Color}}
- {name: Floor, MeshRenderer: {material: {color: [1, 0, 0]}, parts: [{quad: 4, turn: [-90, 0, 0]}]}}
- {name: Ground, MeshRenderer: {material: {color: [0, 1, 0]}, parts: [{quad: 400, turn: [-90, 0, 0], at: [0, -1, 0]}]}}
)");
    // Once it has been seen to move, and has kept still long enough to rest again.
    const auto floorBelow = [&] {
        Draw();
        run.Play(1);
        Draw();
        // The point is half a unit off the centre of a floor that reaches 2 to each side, so it is
        // over the floor until that moves to x 10 and covers 8 to 12. The ground at -1 is 3 below
        // the point, within the 4 asked for.
        const std::optional<Ray> floor = Scenery::Current().FloorBelow({0.5f, 2, 0.5f}, 4);
        // Infinity for no floor at all makes the comparison fail instead of reading an empty
        // optional.
        return floor ? floor->origin.y : kInfinity;
    };
    EXPECT_NEAR(floorBelow(), 0, 1e-4f);
    run["Floor"].SetPosition({0, 0.5f, 0});
    EXPECT_NEAR(floorBelow(), 0.5f, 1e-4f);
    // Away from the point, the wide ground below is all there is.
    run["Floor"].SetPosition({10, 0.5f, 0});
    EXPECT_NEAR(floorBelow(), -1, 1e-4f);
}

TEST_F(Drawing, TheLowestQualityStretchesASmallerPictureOverTheWholeScreen) {
    run.OpenText(R"(
- {name: Eye, position: [0, 0, -5], Camera: {background: Color, backgroundColor: [0, 0, 1]}}
- {name: Box, MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{box: 2}]}}
)");
    std::array<int, 2> reds{};
    float stretch = 1;
    for (const int level : {RenderSettings::kLow, RenderSettings::kLowest}) {
        RenderSettings::Current().qualityLevel = level;
        // A scale of one half gives a stretch of 2. The loop ends with the lowest level, so that
        // level's stretch is what the checks below use.
        stretch = 1 / Quality::Current().renderScale;
        Draw();
        // The comparison is the index: 0 for the low level, 1 for the lowest.
        reds[level == RenderSettings::kLowest] = Count(kRed);
        // All four corners must show the background, which they would not if the smaller picture
        // filled just a part of the screen.
        for (const auto& [x, y] : {std::pair(0, 0), {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}}) {
            EXPECT_THAT(Vec3(picture.Get(x, y)), IsNear(kBlue, 0.1f)) << level;
        }
    }
    // If the lowest level drew at full size, the comparison below would show nothing about
    // stretching.
    ASSERT_GT(stretch, 1);
    // Only the box's edges, softened over a stretched pixel and a half, differ.
    const float perimeter = 4 * std::sqrt(float(reds[0]));
    // Seen face on, the box is a square, so its outline is four times the root of its area. With
    // 4900 red pixels the side is 70 and the outline 280, and a stretch of 2 allows a difference
    // of 280 * 2.5 = 700.
    EXPECT_NEAR(reds[1], reds[0], perimeter * (stretch + 0.5f));
}

TEST_F(Drawing, WallsHideModelsAndOutlinesButNotHighlights) {
    auto& outline = run["Box"].Add<Outline>();
    outline.color = {0, 1, 0};
    Draw();
    EXPECT_GT(Count(kGreen), 30);
    // The outline runs round the box and leaves the box's own colour uncovered.
    EXPECT_THAT(ColorAt({2, 0, 0}), IsNear(kRed, 0.1f));
    run["Wall"].SetActive(true);
    Draw();
    EXPECT_EQ(Count(kGreen), 0);
    // The wall still stands in front, so the green that returns is drawn through it.
    outline.seeThrough = true;
    Draw();
    EXPECT_GT(Count(kGreen), 30);

    outline.SetEnabled(false);
    RenderSettings::Current().qualityLevel = RenderSettings::kLowest;
    Draw();
    EXPECT_THAT(ColorAt({2, 0, 0}), IsNear(kBlue, 0.1f));
    // An unbevelled box has twelve triangles. Two means that the wall's other five sides are left
    // out and that the hidden box adds none.
    EXPECT_EQ(DrawCounts::Current().triangles, 2) << "only the face of the wall toward the eye is drawn";
}

TEST_F(Drawing, ACameraThatKeepsThePictureDrawsItsLayersOverTheCamerasBefore) {
    // The box hides behind the wall for the eye, which does not draw its layer; the overlay draws only that layer.
    run.OpenText(R"(
- {name: Eye, position: [0, 0, -5], Camera: {background: Color, cullingMask: {except: Body}}}
- {name: Overlay, position: [0, 0, -5], Camera: {background: Keep, cullingMask: Body, depth: 1}}
- {name: Box, layer: Body, MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{box: 1}]}}
- {name: Wall, MeshRenderer: {material: {color: [0, 0, 1], unlit: true}, parts: [{box: [2, 2, .1], at: [0, 0, -2], bevel: 0}]}}
)");
    Draw();
    // The box shows although the wall is nearer to both cameras, so the overlay is not held back
    // by the depths the eye has drawn.
    EXPECT_THAT(Vec3(picture.Get(kWidth / 2, kHeight / 2)), IsNear(kRed, 0.1f));
    EXPECT_GT(Count(kBlue), 300) << "the wall round the box is still the eye's";
    // Under the eye's depth the overlay is covered by the eye's picture.
    run.Get<Camera>("Overlay").depth = -1;
    // Now the overlay comes first, and the eye then paints its background and its wall over it.
    Draw();
    EXPECT_THAT(Vec3(picture.Get(kWidth / 2, kHeight / 2)), IsNear(kBlue, 0.1f));
    EXPECT_EQ(Count(kRed), 0);
}

TEST_F(Drawing, APatternShowsBesideAPlainSurface) {
    run.OpenText(R"(
- {name: Eye, position: [0, 0, -5], Camera: {background: Color}}
- {name: Plain, position: [-1, 0, 0], MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{box: 1}]}}
- name: Checked
  position: [1, 0, 0]
  MeshRenderer: {material: {color: [0, 1, 0], accent: [0, 0, 1], pattern: Checker, unlit: true}, parts: [{box: 1}]}
)");
    for (const int quality : {RenderSettings::kHigh, RenderSettings::kLowest}) {
        RenderSettings::Current().qualityLevel = quality;
        Draw();
        // Plain and patterned models share the picture, so the plain one must keep its single
        // colour while the other shows both of its own.
        EXPECT_GT(Count(kRed), 1000) << quality;
        // The lowest quality stretches a smaller picture, which softens the squares' edges.
        EXPECT_GT(Count(kGreen), 200) << quality;
        EXPECT_GT(Count(kBlue), 200) << quality;
    }
}

TEST_F(Drawing, OnlyTheSidesOfABoxThatFaceTheEyeAreSent) {
    run.OpenText(R"(
- {name: Eye, Camera: {background: Color}}
- {name: Box, MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{box: 1, bevel: 0}]}}
)");
    // Without the sun's shadows, which would count too.
    RenderSettings::Current().qualityLevel = RenderSettings::kLowest;
    // A side faces the eye when the eye is beyond its plane, half a unit from the middle. From {4,
    // 3, -4} that holds on three axes, so three sides of two triangles give 6. From {0.2, 6, 0}
    // the x of 0.2 is within the half unit, so only the top counts and gives 2.
    const struct {
        Vec3 eye;
        int triangles;
    } kCases[] = {{{4, 3, -4}, 6}, {{0, 0, -5}, 2}, {{-3, -2, 5}, 6}, {{0.2f, 6, 0}, 2}};
    for (const auto& [eye, triangles] : kCases) {
        run["Eye"].SetPosition(eye);
        // One of the eyes looks almost straight down, where the usual up direction would run along
        // the line of sight and leave the turn undefined. kRight is clear of it for every eye in
        // the list.
        run["Eye"].LookAt(Vec3(0), kRight);
        Draw();
        const std::string from = fmt::format("from {} {} {}", eye.x, eye.y, eye.z);
        EXPECT_EQ(DrawCounts::Current().triangles, triangles) << from;
        // Each side that faces the eye shows.
        for (const Vec3 side : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
            // side * 0.5 is the middle of that side. For the eye at x 0.2 and the right side, (0.2
            // - 0.5) * 1 is negative, so the side faces away and is not looked for.
            if (glm::dot(eye - side * 0.5f, side) > 0) {
                EXPECT_THAT(ColorAt(side * 0.5f), IsNear(kRed, 0.1f)) << from;
            }
        }
    }
}

/// A rack of thin posts, too short to be cut into parts but of many triangles, from -1.41 to 1.41 along X.
constexpr std::string_view kRack = R"(
- name: Rack
  MeshRenderer:
    material: {color: [1, 0, 0], unlit: true}
    parts: [{box: [.03, .5, .03], bevel: 0, repeat: 48, step: [.06, 0, 0], at: [-1.41, 0, 0]}]
)";

TEST_F(Drawing, WhatAWallHidesOfABigThingIsNotSentAndTheRestShowsAsWithoutTheWall) {
    // The wall hides the rack's left half.
    run.OpenText(std::string(kRack) + R"(
- {name: Eye, position: [0, 0, -5], Camera: {background: Color}}
- {name: Wall, position: [-1.35, 0, -2], MeshRenderer: {material: {color: [0, 0, 1], unlit: true}, parts: [{box: [3.3, 3, .1], bevel: 0}]}}
)");
    // Without the sun's shadows, which would count too.
    RenderSettings::Current().qualityLevel = RenderSettings::kLowest;
    // Both arrays are indexed by walled: 0 holds the picture without the wall, 1 the one with it.
    std::array<Bitmap, 2> pictures;
    std::array<int, 2> triangles{};
    for (const bool walled : {false, true}) {
        run["Wall"].SetActive(walled);
        Draw();
        pictures[walled] = picture;
        triangles[walled] = DrawCounts::Current().triangles;
    }
    // The wall's right edge is at x -1.35 + 1.65 = 0.3, 3 from the eye, so at the rack, 5 away, it
    // hides everything up to about 0.3 * 5 / 3 = 0.5. That is some two thirds of the posts, so
    // this bound leaves room for posts that are hidden but still sent and for the wall's own
    // triangles.
    EXPECT_LT(triangles[1], triangles[0] * 2 / 3);
    // Away from the wall's edge, where the stretched picture mixes it with what lies beside it.
    const auto nearWall = [&](int x, int y) {
        // Looks for blue in the five by five pixels around, clamped at the picture's border. The
        // wide tolerance of 0.5 also catches pixels where the wall is blended with something else,
        // and pixels of the wall itself count as near.
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const glm::ivec2 at = glm::clamp(glm::ivec2(x + dx, y + dy), glm::ivec2(0), {kWidth - 1, kHeight - 1});
                if (Distance(pictures[1].Get(at.x, at.y), kBlue) < 0.5f) return true;
            }
        }
        return false;
    };
    int differing = 0, red = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (nearWall(x, y)) continue;
            const Vec3 walled = pictures[1].Get(x, y);
            // Outside the wall's surroundings the pictures must match almost exactly, so a post
            // that was dropped although it could be seen shows up here.
            differing += Distance(walled, Vec3(pictures[0].Get(x, y))) > 0.01f;
            red += Distance(walled, kRed) < 0.1f;
        }
    }
    EXPECT_EQ(differing, 0);
    // Makes sure that visible posts were among the pixels compared, and not just background.
    EXPECT_GT(red, 100);
}

TEST_F(Drawing, WhatOfABigThingLiesOutOfViewIsNotSent) {
    // A narrow view from the rack's right end sees only the nearer posts.
    run.OpenText(std::string(kRack) + "- {name: Eye, position: [1.4, 0, -1], Camera: {background: Color}}\n");
    RenderSettings::Current().qualityLevel = RenderSettings::kLowest;
    std::map<float, int> triangles;
    // At 170 degrees the whole rack is in view, which gives the count to compare with. At 60 its
    // far end falls outside.
    for (const float fieldOfView : {60.f, 170.f}) {
        run.Get<Camera>("Eye").fieldOfView = fieldOfView;
        Draw();
        triangles[fieldOfView] = DrawCounts::Current().triangles;
        EXPECT_GT(Count(kRed), 0) << fieldOfView;
    }
    // Only a share has to go, as posts just out of view may still be sent along with their
    // neighbours.
    EXPECT_LT(triangles[60], triangles[170] * 2 / 3);
}

TEST_F(Drawing, AtTheLowestQualityAThingThatLooksSmallIsDrawnPlainerAndStillShows) {
    // A ball that moves, and one that rests and is drawn with the rest of what rests.
    run.OpenText(R"(
- {name: Eye, Camera: {background: Color}}
- name: Moving
  MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{sphere: .3, sides: 24}], castsShadow: false}
  BlobShadow:
- name: Resting
  MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{sphere: .3, sides: 24}], castsShadow: false}
)");
    for (const char* ball : {"Moving", "Resting"}) {
        // One ball is active at a time, so the triangle count belongs to it alone. The names are
        // compared as string_view because == on two char pointers would compare addresses.
        run["Moving"].SetActive(ball == std::string_view("Moving"));
        run["Resting"].SetActive(ball == std::string_view("Resting"));
        const auto trianglesFrom = [&](float distance) {
            run["Eye"].SetPosition({0, 0, -distance});
            Draw();
            // A far ball that vanished altogether would also pass the triangle checks at the
            // lowest quality, so it must be seen each time.
            EXPECT_GT(Count(kRed), 0) << ball << distance;
            return DrawCounts::Current().triangles;
        };
        for (const int quality : {RenderSettings::kHigh, RenderSettings::kLowest}) {
            RenderSettings::Current().qualityLevel = quality;
            // From 12 away the ball looks about a sixth as large as from 2.
            const int near = trianglesFrom(2), far = trianglesFrom(12);
            if (quality == RenderSettings::kLowest) {
                EXPECT_LT(far, near / 2) << ball;
            } else {
                // Of what rests only the triangles that face the eye are listed, and from further off a little more
                // of it does.
                EXPECT_GE(far, near) << ball;
            }
        }
    }
}

TEST_F(Drawing, ALongThingIsDrawnPlainOnlyWhenItLooksSmallAsAWholeSoThatNoCracksOpenAlongIt) {
    // Twelve metres of posts, cut into parts of three: the furthest part looks small, but drawing it plainer than the
    // rest would open cracks where a post's plain half meets its full one.
    run.OpenText(R"(
- {name: Eye, position: [-2, 1, -3], Camera: {background: Color}}
- name: Fence
  MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{box: .5, repeat: 12, step: [1, 0, 0]}], castsShadow: false}
)");
    run["Eye"].LookAt(Vec3(6, 0, 0), kUp);
    std::map<int, int> triangles;
    // The level next to the lowest gives the count to compare with. The subtraction relies on the
    // levels being consecutive numbers.
    for (const int quality : {RenderSettings::kLowest - 1, RenderSettings::kLowest}) {
        RenderSettings::Current().qualityLevel = quality;
        Draw();
        triangles[quality] = DrawCounts::Current().triangles;
    }
    // Equal counts mean that no part was swapped for a plainer one, since a plainer part would
    // have fewer triangles.
    EXPECT_EQ(triangles[RenderSettings::kLowest], triangles[RenderSettings::kLowest - 1]);
}

TEST_F(Drawing, ABevelledBoxLooksTheSameWithoutTheSidesThatFaceAway) {
    run.OpenText(R"(
- {name: Eye, Camera: {background: Color}}
- {name: Box, MeshRenderer: {material: {color: [1, 0, 0]}, parts: [{box: [1, .8, .6], bevel: .02}]}}
)");
    RenderSettings::Current().qualityLevel = RenderSettings::kLowest;
    Material& material = *run.Get<MeshRenderer>("Box").Materials()[0];
    // The box reaches .5, .4 and .3 from its middle, so these eyes are beyond three, two and one
    // of its flat sides: the second's x of -0.3 and the third's x and y stay within the box's
    // extent.
    for (const Vec3 eye : {Vec3(2.5f, 1.5f, -2), Vec3(-0.3f, -2, 2.5f), Vec3(0.1f, 0.2f, -3)}) {
        const std::string from = fmt::format("from {} {} {}", eye.x, eye.y, eye.z);
        run["Eye"].SetPosition(eye);
        run["Eye"].LookAt(Vec3(0), kRight);
        std::array<Bitmap, 2> pictures;
        std::array<int, 2> triangles{};
        // A two-sided surface is drawn whole.
        for (const bool twoSided : {false, true}) {
            // The two-sided picture serves as the reference, as it leaves no side out.
            material.twoSided = twoSided;
            Draw();
            pictures[twoSided] = picture;
            triangles[twoSided] = DrawCounts::Current().triangles;
        }
        EXPECT_LT(triangles[0], triangles[1] * 2 / 3) << from;
        int differing = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) {
            differing +=
                Distance(pictures[0].Get(i % kWidth, i / kWidth), pictures[1].Get(i % kWidth, i / kWidth)) > 0.02f;
        }
        // A pixel on the outline may go to a back face, as both meet there. The lowest quality draws fewer pixels and
        // stretches them over the screen, so that one spreads over its neighbours.
        const int spread = static_cast<int>(std::ceil(1 / Quality::Current().renderScale));
        // With a render scale of one half, one drawn pixel covers 2 by 2 on the screen, so up to 3
        // * 2 * 2 = 12 pixels may differ.
        EXPECT_LE(differing, 3 * spread * spread) << from;
    }
}

TEST_F(Drawing, LampsAndSunKeepToTheirSideOfARoomsBox) {
    // The cellar covers x 0 to 4 and the kitchen x -4 to 0, so they meet at x 0. The kitchen's
    // floor runs on under both and far outdoors, with its top at height 0. The lamp hangs at x
    // -0.5, close to the shared side.
    run.OpenText(R"(
- {name: Eye, position: [0, 8, 0], rotation: [90, 0, 0], Camera: }
- {name: Cellar, position: [2, 1, 0], RoomLighting: {size: [4, 2, 4], daylight: 0}}
- name: Kitchen
  position: [-2, 1, 0]
  RoomLighting: {size: [4, 2, 4], daylight: 0}
  MeshRenderer: {parts: [{box: [30, .1, 30], at: [0, -1.05, 0]}]}
  children: [{name: Lamp, position: [1.5, 0, 0], Light: }]
)");
    run.Get<RoomLighting>("Cellar").lit = false;
    auto& floor = run.Get<MeshRenderer>("Kitchen");
    for (const int quality : {RenderSettings::kHigh, RenderSettings::kLowest}) {
        RenderSettings::Current().qualityLevel = quality;
        floor.lightMapIndex = 1;
        Draw();
        EXPECT_GT(ColorAt({-0.3f, 0, 0}).x, 0.8f);
        // This point is less than a unit further from the lamp than the one before, so only the
        // side of the room's box can keep it dark.
        EXPECT_LT(ColorAt({0.3f, 0, 0}).x, 0.2f);
        // At x 6 the same floor is outside both rooms, where the sun lights it.
        EXPECT_GT(ColorAt({6, 0, 0}).x, 0.8f);
        floor.lightMapIndex = 0;
        Draw();
        // With index 0 the kitchen's floor goes dark again, although neither the lamp nor the room
        // has changed.
        EXPECT_LT(ColorAt({-0.3f, 0, 0}).x, 0.2f);
    }
}

// The two floors are drawn in one call, whose light must keep both lamps though each reaches only one floor.
TEST_F(Drawing, EachLampLightsWhatItReachesAndIsLeftOutOfTheLightOfWhatItDoesNot) {
    run.OpenText(R"(
- {name: Eye, position: [0, 9, 0], rotation: [90, 0, 0], Camera: }
- {name: Room, position: [0, 1, 0], RoomLighting: {size: [16, 2, 6], daylight: 0, lamplight: [0, 0, 0]}}
- {name: Left, position: [-4, -0.05, 0], MeshRenderer: {parts: [{box: [6, .1, 4]}]}}
- {name: Right, position: [4, -0.05, 0], MeshRenderer: {parts: [{box: [6, .1, 4]}]}}
- {name: LeftLamp, position: [-4, 1, 0], Light: {range: 2.5}}
- {name: RightLamp, position: [4, 1, 0], Light: {range: 2.5}}
)");
    for (const int quality : {RenderSettings::kHigh, RenderSettings::kLowest}) {
        RenderSettings::Current().qualityLevel = quality;
        Draw();
        for (const float side : {-4.f, 4.f}) {
            EXPECT_GT(ColorAt({side, 0, 0}).x, 0.3f) << side << " at quality " << quality;
            // The point is still on the floor, but sqrt(2.8² + 1.8²) = 3.3 to the side of the lamp
            // and so beyond its range of 2.5. Daylight and lamplight of the room are zero, so
            // nothing else brightens it.
            EXPECT_LT(ColorAt({side + 2.8f, 0, 1.8f}).x, 0.05f) << side << " at quality " << quality;
        }
    }

    // Asks the light selection directly, since a lamp that is counted without reaching anything
    // would not show in the picture.
    ZoneLights lights;
    Studio studio;
    lights.Prepare(studio, View(Camera::Main()->ViewMatrix(), Camera::Main()->ProjectionMatrix(1), Vec2(kWidth)));
    const int room = Scenery::Current().ZoneAt({0, 1, 0});
    // The lamps hang at x -4 and 4, height 1, and reach 2.5. A box that ends at x -1.4 is 2.6 from
    // the left lamp and gets none, while the point at -1.6 is 2.4 away and gets one. The left
    // floor gets one, and a box over both floors gets two.
    const struct {
        Bounds box;
        int lamps;
    } kCases[] = {{{{-7, -0.1f, -2}, {-1, 0, 2}}, 1},
                  {{{-7, -0.1f, -2}, {7, 0, 2}}, 2},
                  {{{-1.4f, 0, 0}, {1.4f, 2, 0}}, 0},
                  {{{-1.6f, 1, 0}, {-1.6f, 1, 0}}, 1}};
    for (const auto& [box, lamps] : kCases) {
        EXPECT_EQ(lights.Of(room, box).lampCount, lamps) << box.min.x << " to " << box.max.x;
    }
    // Asked without a box, the room gives all of its lamps.
    EXPECT_EQ(lights.Of(room).lampCount, 2);
}

TEST_F(Drawing, TheLowestQualityLeavesOutSmallThingsInARoomThatTheEyeIsNotIn) {
    run.OpenText(R"(
- {name: Eye, position: [0, 1, -12], Camera: {background: Color}}
- {name: Room, position: [1, 1, 0], RoomLighting: {size: [4, 2, 4]}}
- {name: Cup, position: [1, 1, 0], MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{box: .5}]}}
- {name: Stone, position: [-1, 1, -1], MeshRenderer: {material: {color: [0, 1, 0], unlit: true}, parts: [{box: .5}]}}
- {name: Wall, position: [1, 1, 1.9], MeshRenderer: {material: {color: [0, 0, 1], unlit: true}, parts: [{box: [3, 2, .1]}]}}
)");
    for (const int quality : {RenderSettings::kHigh, RenderSettings::kLowest}) {
        RenderSettings::Current().qualityLevel = quality;
        Draw();
        // Red has to be there at high quality and gone entirely at the lowest.
        EXPECT_EQ(Count(kRed) > 0, quality == RenderSettings::kHigh) << quality;
        // The stone is the same size as the cup and still shows, so looking small is not enough to
        // be left out.
        EXPECT_GT(Count(kGreen), 0) << "outdoors, as small " << quality;
        EXPECT_GT(Count(kBlue), 0) << "in the room, but large " << quality;
    }
    // From inside the room it shows.
    run["Eye"].SetPosition({1, 1, -1.5f});
    // The quality is still the lowest, left from the loop's last pass, so only the eye's place has
    // changed.
    Draw();
    EXPECT_GT(Count(kRed), 0);
}

// Both are left out of the shaders when nothing asks for them.
TEST_F(Drawing, AGradedPictureIsTintedAndVignettedAndANightSkyHasStars) {
    run.OpenText(R"(
- {name: Eye, Camera: {background: Color}}
- {name: Card, MeshRenderer: {material: {unlit: true}, parts: [{quad: 9, at: [0, 0, 2], turn: [0, 180, 0]}]}}
- {name: Grade, PostProcessVolume: {tint: [1, .5, .5], vignette: 1}}
)");
    auto& grade = run.Get<PostProcessVolume>("Grade");
    const Vec3 middle{0, 0, 2};
    for (const int quality : {RenderSettings::kHigh, RenderSettings::kLowest}) {
        RenderSettings::Current().qualityLevel = quality;
        // Weight 0 switches the grade off without removing it, which gives the plain colour to
        // measure against. The card fills the view, so corner and middle must be alike.
        grade.weight = 0;
        Draw();
        const Vec3 plain = ColorAt(middle);
        EXPECT_GT(plain.y, 0.8f) << quality;
        EXPECT_THAT(Vec3(picture.Get(0, 0)), IsNear(plain, 0.02f)) << quality;
        grade.weight = 1;
        Draw();
        // The tint halves green and blue and leaves red: a plain 0.9, 0.9, 0.9 becomes 0.9, 0.45,
        // 0.45. The vignette must not reach the middle.
        EXPECT_THAT(ColorAt(middle), IsNear(plain * Vec3(1, 0.5f, 0.5f), 0.05f)) << quality;
        EXPECT_THAT(Vec3(picture.Get(0, 0)), IsNear(kNothing, 0.05f)) << "the corner is vignetted at " << quality;
    }

    run.OpenText(R"(
- {name: Weather, Environment: {sky: Night}}
- {name: Eye, rotation: [-60, 0, 0], Camera: {background: Sky}}
)");
    // Counts pixels with strong blue, which in this dark sky only the stars have, as the starless
    // sky at the end confirms with 0.
    const auto starry = [&] {
        Draw();
        int bright = 0;
        for (int i = 0; i < kWidth * kHeight; ++i) bright += picture.Get(i % kWidth, i / kWidth).z > 0.6f;
        return bright;
    };
    EXPECT_GT(starry(), 5);
    auto& weather = run.Get<Environment>("Weather");
    // The sky is an asset that others may hold too, so a copy is changed and put in its place.
    Sky starless = *weather.sky;
    starless.stars = 0;
    weather.sky = Asset<Sky>(std::make_shared<Sky>(starless));
    EXPECT_EQ(starry(), 0);
}

TEST_F(Drawing, AWallDarkensTowardTheFloorSmoothlyAcrossTheLevelsOfItsShade) {
    run.OpenText(R"(
- {name: Eye, position: [0, .45, -1.2], Camera: {background: Color, fieldOfView: 50}}
- name: Room
  RoomLighting: {size: [4, 2.6, 4], center: [0, 1.3, 0], daylight: 0}
  MeshRenderer:
    material: {color: "#c8c8c8"}
    parts:
      - {span: [[-2, -.1, -2], [2, 0, 2]], bevel: 0}
      - {span: [[-2, 0, .4], [2, 2.6, .5]], bevel: 0}
)");
    RenderSettings::Current().qualityLevel = RenderSettings::kLowest;
    Draw();
    std::vector<float> shades;
    // Samples the wall's face, at z 0.4, each hundredth of a unit from just above the floor to
    // 0.9. The wall is grey, so one channel is enough.
    for (float height = 0.01f; height < 0.9f; height += 0.01f) shades.push_back(ColorAt({0, height, 0.4f}).y);
    EXPECT_LT(shades.front(), shades.back() * 0.8f) << "the corner is shaded";
    for (size_t i = 1; i < shades.size(); ++i) {
        // Going up, the wall may only get brighter, apart from 0.01 for rounding.
        EXPECT_GE(shades[i], shades[i - 1] - 0.01f) << i;
        // No step may take more than an eighth of the whole change. If the shade goes from 0.4 to
        // 0.6, neighbours may differ by 0.025 at most, so a visible band between two levels fails.
        EXPECT_LE(shades[i] - shades[i - 1], (shades.back() - shades.front()) / 8) << "no step at " << i;
    }
}

TEST_F(Drawing, AFurnishedRoomTakesFewDrawsAndLooksAlikeAtEveryQuality) {
    std::stringstream scene;
    scene << std::ifstream(TestFile("engine/render/Parlour.yaml")).rdbuf();
    run.OpenText(scene.str());
    RenderSettings::Current().fullQualityInSoftware = true;
    const Vec3 sofaBack{-2.2f, 0.8f, -0.1f + 0.2f};
    Draw();
    const Vec3 atBest = ColorAt(sofaBack);
    // Makes sure that the point is on something clearly greener than it is red. On a neutral
    // surface the comparisons below would say little about colour.
    EXPECT_GT(atBest.y, atBest.x + 0.1f);
    for (const int quality : {RenderSettings::kMedium, RenderSettings::kLow, RenderSettings::kLowest}) {
        RenderSettings::Current().qualityLevel = quality;
        Draw();
        EXPECT_THAT(ColorAt(sofaBack), IsNear(atBest, 0.1f)) << quality;
    }
    // Counts the last picture drawn, which is the one at the lowest quality.
    EXPECT_LE(DrawCounts::Current().draws, 8);
}

TEST_F(Drawing, ACamerasTextureShowsOnAModelTheRightWayUp) {
    // Spy is 100 units up, out of the way of what Eye looks at. The red box covers heights 100 to
    // 104 before it, so the upper half of its picture is red and the lower half shows the blue
    // background.
    run.OpenText(R"(
- {name: Eye, position: [0, 0, 3], rotation: [0, 180, 0], Camera: }
- {name: Spy, position: [0, 100, 0], Camera: {background: Color, backgroundColor: [0, 0, 1]}}
- {name: Above, position: [0, 102, 3], MeshRenderer: {material: {color: [1, 0, 0], unlit: true}, parts: [{box: [9, 4, 1]}]}}
- {name: Screen, MeshRenderer: {material: {unlit: true}, parts: [{quad: 2}]}}
)");
    // One texture is both what Spy draws into and what the screen's material shows, so Spy has to
    // be drawn before the screen in the same Draw.
    run.Get<MeshRenderer>("Screen").Materials()[0]->texture = run.Get<Camera>("Spy").targetTexture =
        Texture::Blank(64, 64);
    // The lowest quality draws it smaller and stretches it over the texture.
    for (const int quality : {RenderSettings::kHigh, RenderSettings::kLowest}) {
        RenderSettings::Current().qualityLevel = quality;
        Draw();
        EXPECT_THAT(ColorAt({0, 0.5f, 0}), IsNear(kRed, 0.2f)) << quality;
        EXPECT_THAT(ColorAt({0, -0.5f, 0}), IsNear(kBlue, 0.2f)) << quality;
        // Close to the screen's lower edge, where a smaller picture that was not stretched over
        // the whole texture could leave something else.
        EXPECT_THAT(ColorAt({0, -0.95f, 0}), IsNear(kBlue, 0.2f)) << quality;
    }
}

TEST_F(Drawing, AFarPictureShowsTheAverageOfItsPixels) {
    run.OpenText(R"(
- {name: Eye, position: [0, 0, -5], Camera: {background: Color}}
- {name: Card, MeshRenderer: {material: {unlit: true}, parts: [{quad: .12, turn: [0, 180, 0]}]}}
)");
    // Odd sides, so that the smaller levels leave a row and a column over.
    Bitmap stripes(37, 21);
    // With an odd width the parity of i flips from row to row, so red and blue alternate both
    // ways, pixel by pixel. Nearly equal numbers of each average to 0.5, 0, 0.5.
    for (int i = 0; i < stripes.width * stripes.height; ++i)
        stripes.Set(i % stripes.width, i / stripes.width, i % 2 ? Vec4(kRed, 1) : Vec4(kBlue, 1));
    run.Get<MeshRenderer>("Card").Materials()[0]->texture = Texture::FromPixels(std::move(stripes));
    Draw();
    // The card covers only a few pixels on the screen. Reading single texture pixels would give
    // pure red or pure blue there, far outside the tolerance.
    EXPECT_THAT(ColorAt({0, 0, 0}), IsNear(Vec3(0.5f, 0, 0.5f), 0.12f));
}

TEST_F(Drawing, AScreenshotDecodesAndADamagedOneIsSkipped) {
    Draw();
    ASSERT_TRUE(picture.SavePng(run.DataFolder() / "shot.png"));
    std::ifstream file(run.DataFolder() / "shot.png", std::ios::binary);
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    // PNG loses nothing, so the decoded pixels must be exactly equal.
    EXPECT_TRUE(Bitmap::Decode(bytes).value().pixels == picture.pixels);
    // Half the bytes keep a valid beginning, so the damage shows only while the image data is
    // being read. The result is then an empty texture and a line in the log.
    bytes.resize(bytes.size() / 2);
    EXPECT_FALSE(Texture::FromPng(bytes));
    EXPECT_TRUE(run.Logged("damaged"));
}

}  // namespace
}  // namespace tiptoe
