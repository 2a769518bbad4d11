#include "characters/dad/Dad.h"
#include "characters/framework/AI_Vision.h"
#include "characters/mom/Mom.h"
#include "characters/mom/MomPunishments.h"
#include "characters/mom/MomRoutine.h"
#include "characters/mom/MomStates.h"
#include "characters/parents/NoiseEmitters.h"
#include "characters/parents/SearchStates.h"
#include "core/interactions/Interactable.h"
#include "core/player/FP_Body.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Prefs.h"
#include "flow/GameManager.h"
#include "frontend/hud/UiManager.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(Sight, AHandOverTheFaceHidesWhatIsInFrontOfIt) {
    TestRun run(R"(
- prefab: DadFigure
  name: Dad
  AI_Vision: { tagTarget: Player, transformTarget: /Child, transformSight: Sight, sightAngle: 85, sightLayer: [Default, Player] }
  CoverEyes: { states: [Facepalm], between: [0.19, 0.74] }
- { name: Child, tag: Player, layer: Player, position: [0, 1, 3], SphereCollider: { radius: 0.3 } }
)");
    const AI_Vision& vision = run.Get<AI_Vision>("Dad");
    Animator& animator = run.Get<Animator>("Dad");
    animator.SetBool("isMovement", false);
    run.Play(0.5);
    ASSERT_TRUE(vision.isTargetInSight);

    animator.Play("Facepalm");
    run.Play(0.4);
    EXPECT_TRUE(vision.isTargetInSight) << "before the hand is up";
    run.Play(0.8);
    EXPECT_FALSE(vision.isTargetInSight) << "the hand covers his eyes";
    // Cut short by a walk, the gesture leaves his eyes open.
    animator.SetBool("isMovement", true);
    run.Play(0.5);
    EXPECT_NE(animator.StateName(), "Facepalm");
    EXPECT_TRUE(vision.isTargetInSight);
}

// The cone is as wide as its angle: each side of the gaze holds half of it, and its edge is already outside.
TEST(Sight, TheConeReachesHalfItsAngleToEachSide) {
    for (const float angle : {85.f, 110.f}) {
        for (const auto [off, seen] : {std::pair{0.f, true},
                                       {angle / 2 - 2, true},
                                       {-(angle / 2 - 2), true},
                                       {angle / 2 + 2, false},
                                       {-(angle / 2 + 2), false},
                                       {angle - 2, false}}) {
            const float radians = Radians(off);
            TestRun run(fmt::format(R"(
- name: Eyes
  AI_Vision: {{ tagTarget: Player, transformTarget: /Child, transformSight: ., sightAngle: {}, sightLayer: [Default, Player] }}
- {{ name: Child, tag: Player, layer: Player, position: [{}, 0, {}], SphereCollider: {{ radius: 0.3 }} }}
)",
                                    angle, 4 * std::sin(radians), 4 * std::cos(radians)));
            run.Frames(2);
            EXPECT_EQ(run.Get<AI_Vision>("Eyes").isTargetInSight, seen) << angle << " degrees, " << off << " off";
        }
    }
}

/// A game on Normal in the house, both parents at home and the child at his lessons. Each test sets up the one
/// moment it needs and looks at the rule that decides it.
class ParentRules : public testing::Test {
protected:
    ParentRules() {
        GameManager::instance->PressToStart();
        EXPECT_TRUE(run.PlayUntil([this] { return mom.IsIn<MomCookState>(); }, 20));
    }

    /// Her eyes as the test says, not as the house has them.
    void MomSees(bool inSight) {
        vision.SetEnabled(false);
        vision.isTargetInSight = inSight;
        vision.isDetectTarget = false;
        mom.isPlayerTeachesLessons = mom.isPlayerInDark = false;
    }

    /// A parent lets a little noise pass within 5 s of the last, and the game's start counts as one.
    void PastTheFirstQuiet() { run.Play(5.1f); }

    /// Opens the house before the members below look for the parents in it.
    static TestRun& Opened(TestRun& run) {
        Prefs::SetInt("Difficulty", 2);
        run.Open("GamePlay");
        run.Frames();
        return run;
    }

    TestRun run;
    TestRun& house = Opened(run);
    Mom& mom = run.Get<Mom>();
    Dad& dad = run.Get<Dad>();
    AI_Vision& vision = *mom.vision;
};

TEST_F(ParentRules, WhatSheSeesFillsTheMeterFasterFromNearerAndAFullOneStartsTheChase) {
    MomSees(true);
    run.Play(0.5);
    const float meter = mom.scaleDetection, distance = mom.distanceToPlayer;
    ASSERT_GT(meter, 0);
    EXPECT_LT(meter, 1);

    // From half as far, the same time fills twice as much.
    mom.scaleDetection = 0;
    mom.targetPlayer->SetPosition(Lerp(mom.transform->Position(), mom.targetPlayer->Position(), 0.5f));
    run.Play(0.5);
    EXPECT_NEAR(mom.scaleDetection / meter, distance / mom.distanceToPlayer, 0.2f);

    EXPECT_TRUE(run.PlayUntil([this] { return mom.isChasingPlayer; }, 10));
    EXPECT_GE(mom.scaleDetection, 1);
}

TEST_F(ParentRules, NothingFillsTheMeterAtHisLessonsOrInTheDarkAndItDrainsOutOfSight) {
    const auto meterAfter = [this](auto&& setUp) {
        MomSees(true);
        mom.scaleDetection = 0.5f;
        setUp();
        run.Play(1);
        return mom.scaleDetection;
    };
    EXPECT_EQ(meterAfter([this] { mom.isPlayerTeachesLessons = true; }), 0.5f);
    EXPECT_NEAR(meterAfter([this] { mom.isPlayerInDark = true; }), 0.5f - 0.3f, 0.01f);
    EXPECT_NEAR(meterAfter([this] { vision.isTargetInSight = false; }), 0.5f - 0.3f, 0.01f);
    EXPECT_GT(meterAfter([] {}), 0.5f);
}

TEST_F(ParentRules, AStrongDesireWaitsWhileAPunishmentIsPending) {
    mom.desire = 8;
    mom.isNeedPlayerPunishe = true;
    run.Play(0.2f);
    EXPECT_FALSE(mom.IsIn<MomWaterFlowersState>());
    mom.isNeedPlayerPunishe = false;
    run.Play(0.2f);
    EXPECT_TRUE(mom.IsIn<MomWaterFlowersState>());
}

TEST_F(ParentRules, TheCatchThatUsesUpTheAttemptsOfBothParentsEndsTheGame) {
    // Normal allows three catches between them.
    for (const auto [momsBefore, dadsBefore, ends] : {std::tuple{0, 1, false}, std::tuple{1, 1, true}}) {
        mom.countPunishments = momsBefore;
        dad.countPunishments = dadsBefore;
        mom.Enter(Role::Catch);
        run.Play(4);
        EXPECT_EQ(!mom.Owner().IsActive(), ends) << momsBefore << " + " << dadsBefore;
        EXPECT_EQ(mom.countPunishments, momsBefore + 1);
    }
}

// No panel of the HUD stays open, nor opens again, while she holds the child.
TEST_F(ParentRules, ACatchKeepsThePanelsOfTheHudClosed) {
    Object& panel = Object::Create("Open Panel");
    UiManager::Instance->Register = {panel};
    mom.Enter(Role::Catch);
    run.Frames(2);
    EXPECT_FALSE(panel.IsActive());
    panel.SetActive(true);
    run.Frames(2);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(ParentRules, ASearchPassesOverAClosetThatStandsOpenAndOpensOneThatIsShut) {
    const auto doors = mom.closetDoors[0].doors;
    const std::string closet = mom.closetDoors[0].nameCloset;
    mom.lastPlaceSawPlayer = "Mainroom";
    // Only the closet matters here, not the child at his desk beside it.
    mom.isPractice = true;
    // The search goes on to a point drawn at random, which must not be a closet passed over in its turn.
    for (size_t i = 1; i < mom.closetDoors.size(); ++i) {
        for (const Ref<Interactable>& door : mom.closetDoors[i].doors) door->NpcForceClose();
    }
    for (const bool open : {true, false}) {
        for (const Ref<Interactable>& door : doors) open ? door->NpcForceOpen() : door->NpcForceClose();
        run.Play(1);
        mom.countPointsChecked = 1;
        mom.GoToWaypointName(closet);
        EXPECT_EQ(mom.currentWaypoint->nameWaypoint != closet, open);
        EXPECT_EQ(mom.countPointsChecked, 1) << "a closet passed over is no point searched, nor one to be searched yet";
        if (open) continue;
        EXPECT_TRUE(mom.IsIn<CheckClosetState>());
        EXPECT_TRUE(run.PlayUntil([&] { return doors[0]->IsOpened() && doors[1]->IsOpened(); }, 30));
    }
}

TEST_F(ParentRules, EvidenceIsWhatIsLeftChangedAndInHerView) {
    Interactable& fridge = run.Get<Interactable>("Fridge Door");
    InteractableForCheck& table = *mom.interactableForCheck;
    const auto finds = [&](bool changed, bool inView) {
        fridge._haveEvidence = changed;
        fridge._cameIntoTriggerViewMom = inView;
        table.haveEvidence = false;
        table.FindEvidence("Kitchen");
        return table.haveEvidence;
    };
    EXPECT_FALSE(finds(true, false));
    EXPECT_FALSE(finds(false, true));
    EXPECT_TRUE(finds(true, true));
    EXPECT_EQ(mom.lastPlaceEvidence, "Kitchen");
    // Another place's table does not see it.
    table.haveEvidence = false;
    table.FindEvidence("Bathroom");
    EXPECT_FALSE(table.haveEvidence);
}

// Steps are heard by a parent in the child's room, but not those he takes crouched.
TEST_F(ParentRules, SheHearsAStepInHerRoomUnlessItIsTakenCrouched) {
    PastTheFirstQuiet();
    FP_Foots& feet = run.Get<FP_Foots>();
    FP_Body& body = run.Get<FP_Body>();
    feet.currentSurface = "Untagged";
    mom.currentPlacePlayer = mom.currentPlace;
    body.ToggleCrouch(true);
    feet.PlayFootstepSounds();
    run.Play(0.5f);
    EXPECT_FALSE(mom.IsIn<MomHearLittleNoiseState>());
    body.ToggleCrouch(false);
    feet.PlayFootstepSounds();
    run.Frames(2);
    EXPECT_TRUE(mom.IsIn<MomHearLittleNoiseState>());
}

// Out in the street a little noise carries 8 m.
TEST_F(ParentRules, InTheStreetSheHearsALittleNoiseOnlyFromNearby) {
    PastTheFirstQuiet();
    for (const auto [metres, heard] : {std::pair{8.5f, false}, {7.5f, true}}) {
        mom.currentPlace = mom.currentPlacePlayer = "Street";
        mom.distanceToPlayer = metres;
        mom.MadeLittleNoise();
        run.Frames(2);
        EXPECT_EQ(mom.IsIn<MomHearLittleNoiseState>(), heard) << metres << " m";
    }
}

// The second catch gives the chore that the first did not.
TEST_F(ParentRules, TheSecondCatchGivesTheOtherChore) {
    mom.isThereMop = true;
    for (const std::string_view first : {"Broom", "Mop", "Broom", "Mop"}) {
        mom.countPunishments = 1;
        dad.countPunishments = 0;
        mom.lastPunishments = first;
        mom.Enter(Role::Catch);
        run.Play(4);
        EXPECT_EQ(mom.IsIn<MomPunishmentBroomState>(), first == "Mop") << "after " << first;
        EXPECT_EQ(mom.IsIn<MomPunishmentMopState>(), first == "Broom") << "after " << first;
    }
}

}  // namespace
}  // namespace tiptoe
