/*
 * Plays the shipped player with simulated keys, mouse and fingers and checks where he ends up, how
 * fast he moves, what he sounds like and where he looks. Start builds a fresh scene with a floor
 * whose top is at height 0, adds the scenery of the test and lets him settle. Tests then hold
 * input for a while and read the body, the capsule or the camera, so their numbers depend on the
 * exact times played.
 */
#include "core/player/FP_Body.h"
#include "core/player/FP_Button.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Foots.h"
#include "core/player/FP_Head.h"
#include "core/player/FP_Health.h"
#include "core/player/FP_Joystick.h"
#include "core/player/FP_Lookpad.h"
#include "core/settings/InstanceManagerMirror.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/CharacterController.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

/// The shipped player, standing at the origin and facing +Z.
class PlayerTest : public testing::Test {
protected:
    // The scenery is appended as further entries of the list, so it has to begin with "- ". A
    // second call within a test starts over with a new player.
    void Start(const std::string& scenery = {}, const std::string& floorTag = "Wood") {
        run.OpenText(fmt::format(R"(
- include: house/player
- include: house/touch
- {{ name: Floor, tag: {}, position: [0, -0.5, 0], BoxCollider: {{ size: [100, 1, 100] }} }}
{})",
                                 floorTag, scenery));
        // His feet are 0.685 below his position, so he begins 5 mm above the floor and has half a
        // second to settle.
        run["Player"].SetPose({0, 0.69f, 0}, Euler(0, 0, 0));
        run.Play(0.5f);
    }
    void StartOnPhone() {
        // The platform is set first, so that it is already in force when the scene opens.
        Device::Current().platform = Platform::Android;
        Start();
    }

    // Presses the keys together and runs on after letting go, so that the release is noticed
    // before the test continues.
    void Hold(std::initializer_list<Key> keys, float seconds) {
        for (const Key key : keys) InputFeed::SetKey(key, true);
        run.Play(seconds);
        for (const Key key : keys) InputFeed::SetKey(key, false);
        run.Frames();
    }
    // Returns the greatest height of the feet above 0 in the second after a short press. It is the
    // height of the jump only if he starts from the floor; on a crate the crate would be included.
    float JumpHeight() {
        Hold({Key::Space}, 0.04f);
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            run.Frames();
            highest = std::max(highest, Feet().y);
        }
        return highest;
    }

    Vec3 Feet() { return run["Player"].Position() - kUp * 0.685f; }
    FP_Body& Body() { return run.Get<FP_Body>(); }
    CharacterController& Capsule() { return run.Get<CharacterController>(); }
    Vec2 PointOn(std::string_view widget, Vec2 local = Vec2(0)) { return *run.Get<Widget>(widget).ScreenPoint(local); }

    TestRun run;
};

TEST_F(PlayerTest, MovesAtTheSpeedOfHisGaitAndGround) {
    const auto speedWith = [&](std::initializer_list<Key> keys) {
        // The velocity is read right after the release, while it is still the full one; the pause
        // then lets him stop before the next measurement.
        Hold(keys, 0.5f);
        const Vec3 velocity = Capsule().Velocity();
        run.Play(0.3f);
        return velocity;
    };
    Start();
    EXPECT_THAT(speedWith({Key::W}), IsNear(Vec3(0, 0, 2.4f), 0.01f));
    EXPECT_THAT(speedWith({Key::A, Key::LeftShift}), IsNear(Vec3(-4, 0, 0), 0.01f));
    EXPECT_THAT(speedWith({Key::C, Key::W, Key::LeftShift}), IsNear(Vec3(0, 0, 1.44f), 0.01f));
    run.Get<FP_Control>().Move(false);
    EXPECT_THAT(speedWith({Key::W}), IsNear(Vec3(0), 0.01f));

    Start({}, "Water");
    EXPECT_THAT(speedWith({Key::S}), IsNear(Vec3(0, 0, -0.96f), 0.01f));
}

TEST_F(PlayerTest, JumpsLowerWhenCrouchedAndLandsWithASound) {
    // The crate reaches from z 1 to 3 and its top is at 0.6, just within a standing jump of 0.72
    // and out of reach of a crouched one of 0.35.
    Start("- { name: Crate, position: [0, 0.3, 2], BoxCollider: { size: [1, 0.6, 2] } }", "Tile");
    EXPECT_NEAR(JumpHeight(), 0.72f, 0.06f);
    EXPECT_EQ(run.Get<AudioSource>("Body").clip.Name(), "LandTile");
    // C works as a switch: this press takes him down, and the next one, held with W, lets him up
    // again.
    Hold({Key::C}, 0.5f);
    EXPECT_NEAR(JumpHeight(), 0.35f, 0.05f);

    // Walking against the crate does not lift him onto it; with W still down, the jump does.
    Hold({Key::C, Key::W}, 1);
    EXPECT_NEAR(Feet().y, 0, 0.005f);
    InputFeed::SetKey(Key::W, true);
    JumpHeight();
    EXPECT_NEAR(Feet().y, 0.6f, 0.005f);
}

TEST_F(PlayerTest, JumpsOnATapShorterThanAPhysicsStepButKeepsNoneForTheLanding) {
    // Keys come first, because StartOnPhone changes the device and nothing here changes it back.
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "on a phone" : "by keys");
        phone ? StartOnPhone() : Start();
        const auto tap = [&] {
            phone ? InputFeed::FingerDown(0, PointOn("Jump Button")) : InputFeed::SetKey(Key::Space, true);
            run.Frames();
            phone ? InputFeed::FingerUp(0) : InputFeed::SetKey(Key::Space, false);
        };
        // Sixty frames a second against fifty steps: each round starts one frame later in that beat.
        for (int round = 0; round < 6; ++round) {
            // A round is 61 frames: one in this tap, 59 in the loop and one in the second tap. Six
            // frames last as long as five steps, so six rounds try each place in the beat.
            tap();
            float highest = 0;
            for (int frame = 0; frame < 59; ++frame) {
                run.Frames();
                highest = std::max(highest, Feet().y);
                // He is in the air by now. If this tap were kept, he would jump again on landing
                // and not be on the floor when the round ends.
                if (frame == 10) tap();
            }
            EXPECT_GT(highest, 0.5f) << "round " << round;
            EXPECT_NEAR(Feet().y, 0, 0.005f) << "round " << round;
        }
    }
}

TEST_F(PlayerTest, StaysDownUnderACeilingUntilHeHasLeftIt) {
    // The underside of the table is at 0.9, between the crouched capsule of 0.8 and the standing
    // one of 1.35, and it covers z 1 to 3.
    Start("- { name: Table, position: [0, 0.95, 2], BoxCollider: { size: [2, 0.1, 2] } }");
    Hold({Key::W}, 1);
    EXPECT_NEAR(Feet().z, 0.74f, 0.02f);
    Hold({Key::C, Key::W}, 0.8f);
    // The second press asks him to stand. IsCrouching turns false, yet the capsule and the camera
    // stay low, and he can neither jump nor run until he is out.
    Hold({Key::C}, 2);
    EXPECT_FALSE(Body().IsCrouching());
    EXPECT_NEAR(Capsule().Height(), 0.8f, 0.001f);
    EXPECT_NEAR(run["Player Camera"].Position().y, 0.61f, 0.03f);
    EXPECT_NEAR(JumpHeight(), 0, 0.005f);

    Hold({Key::W, Key::LeftShift}, 0.4f);
    EXPECT_NEAR(Capsule().Velocity().z, 1.44f, 0.01f);
    Hold({Key::W}, 2);
    EXPECT_EQ(Capsule().Height(), 1.35f);
    EXPECT_NEAR(Feet().y, 0, 0.005f);
}

TEST_F(PlayerTest, ClimbsALadderUpAndDownUnlessForbidden) {
    // The loft's face is at z 1 with the ladder in front of it, and its top is at 2.8.
    Start(R"(
- { name: Loft, position: [0, 1.4, 6], BoxCollider: { size: [4, 2.8, 10] } }
- { prefab: LadderVolume, position: [0, 0, 0.85] })");
    run.Get<FP_Control>().Climbing(false);
    Hold({Key::W}, 1);
    EXPECT_NEAR(Feet().y, 0, 0.005f);
    run.Get<FP_Control>().Climbing(true);
    // Steps back off the ladder, so that he walks onto it anew now that climbing is allowed.
    Hold({Key::S}, 0.5f);

    Hold({Key::W}, 2);
    run.Play(0.3f);
    const float rung = Feet().y;
    EXPECT_GT(rung, 1);
    // Without a key he has to hang where he is and not slide down.
    run.Play(1);
    EXPECT_NEAR(Feet().y, rung, 0.001f);
    EXPECT_THAT(run.Get<AudioSource>("Body").clip.Name(), testing::StartsWith("LadderWood"));

    // The look decides the way: W climbs down while he looks down and up while he looks up.
    run.Get<FP_Head>().rotationY = -60;
    Hold({Key::W}, 1.5f);
    EXPECT_NEAR(Feet().y, 0, 0.005f);
    run.Get<FP_Head>().rotationY = 30;
    Hold({Key::W}, 2.5f);
    EXPECT_NEAR(Feet().y, 2.8f, 0.005f);
    EXPECT_FALSE(Body().isClimbing);
}

TEST_F(PlayerTest, ClimbsOverASill) {
    // The sill is 1 high, more than he can jump, so W alone gets him across by way of the volume.
    Start(R"(
- { name: Sill, position: [0, 0.5, 1], BoxCollider: { size: [10, 1, 0.2] } }
- { prefab: ClimbOverVolume, position: [0, 0, 0.8], with: { size: [1, 1.05, 0.3] } })");
    Hold({Key::W}, 3);
    EXPECT_GT(Feet().z, 2);
    EXPECT_NEAR(Feet().y, 0, 0.005f);
}

TEST_F(PlayerTest, StepsSoundOfTheFloorNeverTwiceAlikeAndSoftlyWhenCrouched) {
    Start({}, "Gravel");
    const AudioSource& feet = run.Get<AudioSource>("Feet");
    InputFeed::SetKey(Key::W, true);
    // The empty first entry is for the comparison and is taken off the count below. A clip played
    // twice running would be entered once, so repeats would bring the count under the expected 17.
    std::vector<std::string> heard{""};
    for (int frame = 0; frame < 600; ++frame) {
        run.Frames();
        if (feet.clip.Name() != heard.back()) heard.push_back(feet.clip.Name());
    }
    EXPECT_NEAR(heard.size() - 1, 17, 1);
    EXPECT_THAT(heard.back(), testing::StartsWith("StepGravel"));
    const float upright = feet.volume;
    Hold({Key::C}, 2);
    EXPECT_NEAR(feet.volume, upright * 0.33f, 1e-4f);
}

TEST_F(PlayerTest, LooksWithinLimitsAndIsTurnedWestByAReset) {
    Start();
    FP_Head& head = run.Get<FP_Head>();
    // Ten units of mouse travel are one degree: 300 turn him by 30, and -100 lower the look by 10.
    InputFeed::MouseMotion({300, -100});
    run.Play(1);
    EXPECT_NEAR(run["Player"].WorldEuler().y, 30, 0.1f);
    EXPECT_NEAR(head.rotationY, -10, 0.1f);

    // In a single frame the body gets no further than 15 degrees on, while the look is at its
    // upper limit of 80 at once.
    InputFeed::MouseMotion({1e5f, 1e5f});
    run.Frames();
    EXPECT_NEAR(run["Player"].WorldEuler().y, 45, 0.1f);
    EXPECT_EQ(head.rotationY, 80);

    run.Play(2);
    // The floor's centre is straight below him, yet he ends up facing close to -90, along -X.
    head.StartLookAtPoint(run["Floor"], 100);
    run.Play(0.3f);
    EXPECT_THAT(run["Head"].WorldEuler(), IsNear(Vec3(34, -89.814f, 0), 0.01f));
}

TEST_F(PlayerTest, DrownsOnlyIfHeStaysUnder) {
    Start("- { prefab: WaterVolume, position: [0, 2, 4], with: { size: [4, 2, 4] } }");
    FP_Health& health = run.Get<FP_Health>();
    // A short dive: he is out again before he drowns, and the four seconds on land show that the
    // time under water does not run on.
    Hold({Key::W}, 1.5f);
    EXPECT_TRUE(run["Under Water"].IsActive());
    Hold({Key::S}, 1.5f);
    run.Play(4);
    EXPECT_FALSE(health.isDied || run["Under Water"].IsActive());

    run["Player"].SetPosition({0, 0.69f, 4});
    ASSERT_TRUE(run.PlayUntil([&] { return health.isDied; }, 4.2f));
    // Once dead he no longer obeys the keys, and the camera sinks towards the floor.
    Hold({Key::W}, 2.5f);
    EXPECT_NEAR(Feet().z, 4, 0.01f);
    EXPECT_LT(run["Player Camera"].Position().y, 0.4f);
}

TEST_F(PlayerTest, MirrorModeIsStoredAndSwapsPictureAndControls) {
    // Stored before the start, because the mode is taken up when the scene opens.
    Prefs::SetInt("IsMirror", 1);
    Start();
    EXPECT_TRUE(run.Get<Camera>().mirrored);
    Hold({Key::D}, 0.5f);
    EXPECT_LT(Feet().x, -1);
    InputFeed::MouseMotion({300, 0});
    Hold({Key::I}, 1);
    EXPECT_NEAR(run["Player"].WorldEuler().y, -30, 0.1f);
    EXPECT_LT(glm::dot(run["Ears"].Right(), run["Player"].Right()), -0.99f);

    Hold({Key::RightControl, Key::I}, 0.1f);
    EXPECT_EQ(Prefs::GetInt("IsMirror", -1), 0);
    EXPECT_FALSE(run.Get<Camera>().mirrored || Body().invertHorizontalMovement || run.Get<FP_Head>().invertXAxis);
    EXPECT_GT(glm::dot(run["Ears"].Right(), run["Player"].Right()), 0.99f);
}

TEST_F(PlayerTest, RunsLooksAndJumpsWithFourFingersAtOnce) {
    StartOnPhone();
    // An offset of 32.5 gives half the input, so 65 is full travel and the 400 below is far past
    // the edge.
    InputFeed::FingerDown(0, PointOn("Move Stick", {0, 32.5f}));
    run.Play(0.2f);
    EXPECT_THAT(Body().move, IsNear(Vec2(0, 0.5f), 0.01f));
    InputFeed::FingerMove(0, PointOn("Move Stick", {0, 400}));
    InputFeed::FingerDown(1, PointOn("Run Button"));
    InputFeed::FingerDown(2, {640, 400});
    run.Frames();
    InputFeed::FingerMove(2, {820, 400});
    run.Play(1);
    EXPECT_NEAR(Length(Capsule().Velocity()), 4, 0.01f);
    EXPECT_NEAR(run["Player"].WorldEuler().y, 30, 0.1f);
    InputFeed::FingerDown(3, PointOn("Jump Button"));
    run.Play(0.2f);
    EXPECT_GT(Feet().y, 0.3f);

    InputFeed::ReleaseAll();
    run.Frames(3);
    // The stick eases back instead of dropping to zero, so some input is left after three frames
    // and none after a second.
    EXPECT_GT(Body().move.y, 0.1f);
    InputFeed::FingerDown(0, PointOn("Crouch Button"));
    run.Play(1);
    EXPECT_EQ(Body().move, Vec2(0));
    EXPECT_TRUE(Body().IsCrouching());
}

TEST_F(PlayerTest, AButtonHiddenUnderTheFingerLetsGo) {
    StartOnPhone();
    InputFeed::FingerDown(0, PointOn("Run Button"));
    run.Frames(2);
    // The button is hidden while the finger is on it, so the lift goes unnoticed and he still
    // runs; showing it again clears the press.
    run.Get<FP_Control>().Run(false);
    InputFeed::FingerUp(0);
    run.Frames(2);
    EXPECT_TRUE(Body().isRun);
    run.Get<FP_Control>().Run(true);
    run.Frames();
    EXPECT_FALSE(Body().isRun);
}

TEST_F(PlayerTest, TheLookPadFollowsOneFingerAndRestsWhilePaused) {
    StartOnPhone();
    FP_Lookpad& pad = run.Get<FP_Lookpad>();
    pad.Adjustscale(true, false);
    pad.OnPointerDown(nullptr);
    EXPECT_FALSE(pad.isPressed);

    InputFeed::FingerDown(0, {500, 400});
    InputFeed::FingerDown(1, {600, 400});
    run.Frames();
    // The first finger moves by (10, -5) and the second by 100 across, but the pad reports the
    // first alone.
    InputFeed::FingerMove(0, {510, 395});
    InputFeed::FingerMove(1, {700, 400});
    run.Frames();
    EXPECT_THAT(pad.LookInput(), IsNear(Vec2(10, -5), 0.01f));

    // Lifting the second finger does not release the pad. With time stopped the first one's move
    // of 40 gives no input, though it still counts as pressed.
    InputFeed::FingerUp(1);
    Time::SetScale(0);
    InputFeed::FingerMove(0, {550, 395});
    run.Frames();
    EXPECT_TRUE(pad.isPressed);
    EXPECT_EQ(pad.drag.touchInput, Vec2(0));
}

}  // namespace
}  // namespace tiptoe
