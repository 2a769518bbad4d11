/*
 * A closet's shades, a pair of curtains and a fan are each wired to named objects in a small scene
 * and driven through their doors or public calls. Changes that take time are played a little past
 * their length before exact values are checked, or halfway to check their course. Steps within a
 * test build on each other, so the order of rows and calls matters.
 */
#include "core/interactions/Interactable.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestRun.h"
#include "world/helpers/MaterialChanges.h"
#include "world/props/Furnishings.h"

namespace tiptoe {
namespace {

// A shade takes A when its own door is open, B when only the other door is, and C when both are
// shut.
TEST(ShadowClosetController, ShadesEachHalfByBothDoors) {
    TestRun run(R"(
- {name: Left Door, Interactable: }
- {name: Right Door, Interactable: }
- name: Left Shade
  MeshRenderer: {parts: [{box: 1}]}
  ChangeColorMaterial: {objectsToChangeColor: [.], colorA: "#ffffff", colorB: "#808080", colorC: "#000000", duration: .5, ColorBToСOnStart: true}
- name: Right Shade
  MeshRenderer: {parts: [{box: 1}]}
  ChangeColorMaterial: {objectsToChangeColor: [.], colorA: "#ffffff", colorB: "#808080", colorC: "#000000", duration: .5, ColorBToСOnStart: true}
- {name: Closet, ShadowClosetController: {doorLeft: Left Door, doorRight: Right Door, shadowLeft: Left Shade, shadowRight: Right Shade}}
)");
    // Lets the half-second change that each shade begins at the start run out, so that it cannot
    // mix with the first row's.
    run.Play(1);
    auto& left = run.Get<Interactable>("Left Door");
    auto& right = run.Get<Interactable>("Right Door");
    // Reads the letter of the colour the shade was last sent to, not the colour on its surface.
    const auto shade = [&](std::string_view name) { return run.Get<ChangeColorMaterial>(name).currentColor; };
    struct Row {
        bool leftOpen, rightOpen;
        const char *leftShade, *rightShade;
    };
    // The doors are never reset between rows, so each row is a step from the one before. Together
    // they take the left shade through A, A, B, C and the right one through B, A, A, C.
    for (const Row& row : {Row{true, false, "A", "B"}, Row{true, true, "A", "A"}, Row{false, true, "B", "A"},
                           Row{false, false, "C", "C"}}) {
        row.leftOpen ? left.ForceOpen() : left.ForceClose();
        row.rightOpen ? right.ForceOpen() : right.ForceClose();
        // Longer than the 0.5 s change, so one row's fade is over before the next begins.
        run.Play(0.6f);
        EXPECT_EQ(shade("Left Shade"), row.leftShade) << row.leftOpen << row.rightOpen;
        EXPECT_EQ(shade("Right Shade"), row.rightShade) << row.leftOpen << row.rightOpen;
    }
    // The last row left both doors shut, so the surface itself must have reached colorC, black.
    // The letters alone would not show that.
    EXPECT_EQ(run.Get<MeshRenderer>("Left Shade").color, Color(0, 0, 0));

    // The shades rest at C here. If the closet still listened, the opened left door would turn the
    // left shade to A.
    run["Closet"].SetActive(false);
    left.ForceOpen();
    run.Play(0.6f);
    EXPECT_EQ(shade("Left Shade"), "C") << "a disabled controller hears no door";
}

// The two sides overlap on purpose: he enters left, enters right, leaves left and then leaves
// right. Hidden starts inactive, so its state tells which list ran last, and the exit list must
// wait until both sides are clear.
TEST(CurtainTriggerController, HidesBehindEitherDrapeUntilHeLeavesBoth) {
    TestRun run(R"(
- {name: Left Curtain, Interactable: }
- {name: Right Curtain, Interactable: }
- {name: Left Spot}
- {name: Right Spot}
- {name: Hidden, active: false}
- name: Curtains
  CurtainTriggerController:
    leftCurtain: Left Curtain
    rightCurtain: Right Curtain
    leftTrigger: Left Spot
    rightTrigger: Right Spot
    onEnterTrigger: [Hidden:Object.SetActive: true]
    onExitTriggers: [Hidden:Object.SetActive: false]
)");
    run.Frames();
    auto& curtains = run.Get<CurtainTriggerController>();
    curtains.OnLeftTrigger(true);
    curtains.OnRightTrigger(true);
    curtains.OnLeftTrigger(false);
    EXPECT_TRUE(run["Hidden"].IsActive()) << "still behind the right one";
    curtains.OnRightTrigger(false);
    EXPECT_FALSE(run["Hidden"].IsActive());

    // An open curtain puts the spot on its own side on layer 3, and a closed one puts it on layer
    // 2. The right spot is still on its initial layer 0, because its curtain has not moved.
    run.Get<Interactable>("Left Curtain").ForceOpen();
    run.Frames();
    EXPECT_EQ(run["Left Spot"].GetLayer(), 3);
    EXPECT_EQ(run["Right Spot"].GetLayer(), 0);
    run.Get<Interactable>("Left Curtain").ForceClose();
    run.Frames();
    EXPECT_EQ(run["Left Spot"].GetLayer(), 2);
}

// A change of speed takes two seconds whatever its size. The hum is the source's own volume times
// speed over maxFanSpeed, so halfway to 2 it is 0.8 * 1 / 2 = 0.4.
TEST(FanController, SpinsUpOverTwoSecondsAndHumsWithItsSpeed) {
    TestRun run(R"(
- name: Fan
  Animator: {controller: {floats: {FanSpeed: 0}, states: {Spin: {}}}}
  AudioSource: {volume: .8}
  FanController: {source: ., maxFanSpeed: 2}
)");
    run.Frames();
    auto& fan = run.Get<FanController>();
    auto& animator = run.Get<Animator>();
    auto& hum = run.Get<AudioSource>();
    fan.ChangeVolumeWithSpeed(0);
    EXPECT_EQ(hum.volume, 0) << "a still fan is silent";
    fan.StartChangingSpeed(2);
    run.Play(1);
    EXPECT_NEAR(animator.GetFloat("FanSpeed"), 1, 0.05f);
    EXPECT_NEAR(hum.volume, 0.4f, 0.02f);
    // A new target starts from wherever the last change had got to.
    fan.StartChangingSpeed(0);
    // Halfway through the new change the speed has gone from 1 to 0.5. Had it started from the
    // full 2, it would read 1.
    run.Play(1);
    EXPECT_NEAR(animator.GetFloat("FanSpeed"), 0.5f, 0.05f);
    run.Play(1.1f);
    EXPECT_EQ(animator.GetFloat("FanSpeed"), 0);
    EXPECT_EQ(hum.volume, 0);
    // The hum has just faded to 0, yet speed 1 gives 0.4 again. The share is therefore taken from
    // the 0.8 set in the scene and not from the current volume.
    fan.ChangeVolumeWithSpeed(1);
    EXPECT_FLOAT_EQ(hum.volume, 0.4f);
}

}  // namespace
}  // namespace tiptoe
