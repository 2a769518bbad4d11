/*
 * Plays the gift hunt in a small scene written as text, then measures where the gifts lie in the
 * real house. Most cases write stored values first, open the scene so that its components start
 * from them, and then add gifts or raise events and look at the label, the figure's material and
 * the stored keys. Stored values therefore have to be in place before the scene opens. The last
 * test opens the GamePlay scene instead and compares the gifts' colliders with the doors, posing
 * each door by hand.
 */
#include "frontend/gifts/GiftHunt.h"

#include "core/gameflow/FP_Mode.h"
#include "core/interactions/AnimationInteraction.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// Two gifts are enough here, because the goal of 25 does not depend on how many the scene holds: a
// case that needs the end of the hunt stores a count of 24 and adds one. The Complete object
// starts inactive so that its later appearance can be seen.
constexpr std::string_view kHouse = R"(
- { name: Counter, persistent: true, GiftCounter: }
- name: Figure
  MeshRenderer: { material: Red, parts: [{ box: .2 }] }
  GiftCompletionHandler: { skinnedMeshRenderers: [.], defaultMaterial: Red, completedMaterial: Yellow }
- name: Gifts
  GiftController:
  children:
    - { name: Gift 7, GiftAdder: { giftId: 7 } }
    - { name: Gift 8, GiftAdder: { giftId: 8 } }
- name: Hud
  Canvas:
  children:
    - { name: Count, Text:, GiftAnimationHandler: { countLabel: ., completeEvent: Complete } }
    - { name: Complete, active: false }
)";

// The run is made without a scene, so a case can still write stored values before it calls Open.
struct GiftHuntTest : testing::Test {
    /// Opens the house on an installation that has found this many gifts.
    void Open(int found, std::optional<int> storedSkin = {}) {
        // Zero writes no key at all, which is how a fresh installation looks. An absent skin is
        // likewise left unwritten, not stored as 0, since 0 is a choice of its own.
        if (found > 0) Prefs::SetInt("GiftCount", found);
        if (storedSkin) Prefs::SetInt("GiftMaterialState", *storedSkin);
        run.OpenText(kHouse);
        run.Frames(2);
    }
    GiftAdder& Gift(int id) { return run.Get<GiftAdder>(fmt::format("Gift {}", id)); }
    const std::string& Skin() { return run.Get<MeshRenderer>("Figure").Materials()[0].Name(); }
    const std::string& Label() { return run.Get<Text>("Count").GetText(); }
    // Counts the log lines that contain the text, so that a message logged twice can be told from
    // one logged once.
    int Lines(std::string_view part) {
        return static_cast<int>(std::ranges::count_if(
            run.LogLines(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    TestRun run;
};

TEST_F(GiftHuntTest, AFreshInstallationShowsEveryGiftAndTheDefaultSkin) {
    Open(0);
    EXPECT_EQ(GiftCounter::Instance->GetGiftCount(), 0);
    EXPECT_TRUE(run["Gift 7"].IsActiveSelf() && run["Gift 8"].IsActiveSelf());
    EXPECT_EQ(Skin(), "Red");
    // Starting with the default skin must not store it. A stored 0 would win over the count at a
    // later start and keep the figure red even with 25 found.
    EXPECT_FALSE(Prefs::Has("GiftMaterialState"));
}

TEST_F(GiftHuntTest, AGiftCountsOnceAndIsStoredAtOnce) {
    Open(3);
    std::vector<int> raised;
    GiftCounter::OnGiftAdded().Add(&run["Hud"], [&](int count) { raised.push_back(count); });
    Gift(7).AddGift();
    // The second call on the same gift must change nothing: the count goes from 3 to 4, not 5, and
    // listeners hear a single 4.
    Gift(7).AddGift();
    EXPECT_EQ(Prefs::GetInt("GiftCount"), 4);
    EXPECT_EQ(Prefs::GetInt("Gift7"), 1);
    EXPECT_FALSE(Gift(8).IsGiftCollected());
    EXPECT_EQ(raised, std::vector<int>{4});
    EXPECT_EQ(Label(), "4/25");
}

TEST_F(GiftHuntTest, FoundGiftsStayAwayInTheNextGame) {
    // The gift's own flag and the total are separate keys, so both are written to describe one
    // gift found.
    Prefs::SetInt("Gift8", 1);
    Open(1);
    EXPECT_TRUE(run["Gift 7"].IsActiveSelf());
    EXPECT_FALSE(run["Gift 8"].IsActiveSelf());
    EXPECT_EQ(GiftCounter::Instance->GetGiftCount(), 1);
}

TEST_F(GiftHuntTest, TheLastGiftGildsTheFigureAndShowsTheDisplayLater) {
    // One short of 25, so a single gift completes the hunt.
    Open(24);
    Gift(7).AddGift();
    EXPECT_EQ(Label(), "25/25");
    EXPECT_EQ(Skin(), "Yellow");
    // The fallback of -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(Prefs::GetInt("GiftMaterialState", -1), 1);
    // The display is due between 1.4 and 1.6 seconds after the last gift, whereas label and skin
    // have changed within the call.
    run.Play(1.4f);
    EXPECT_FALSE(run["Complete"].IsActiveSelf());
    run.Play(0.2f);
    EXPECT_TRUE(run["Complete"].IsActiveSelf());
    EXPECT_EQ(Lines("All gifts have been collected!"), 1);
    EXPECT_EQ(Lines("All gifts collected! Switching to completed material."), 2);
}

TEST_F(GiftHuntTest, TheFigureTogglesOnlyOnceAllAreFound) {
    Open(24);
    GiftCompletionHandler& figure = run.Get<GiftCompletionHandler>("Figure");
    // At 24 of 25 the toggle is refused, and the refusal must leave no stored skin behind.
    figure.ToggleMaterial();
    EXPECT_TRUE(run.Logged("Cannot toggle materials until all gifts are collected!"));
    EXPECT_EQ(Skin(), "Red");
    EXPECT_FALSE(Prefs::Has("GiftMaterialState"));

    // The last gift has already turned the figure yellow, so the first toggle goes back to red and
    // stores 0, and the second returns to yellow and stores 1.
    Gift(8).AddGift();
    figure.ToggleMaterial();
    EXPECT_EQ(Skin(), "Red");
    EXPECT_EQ(Prefs::GetInt("GiftMaterialState", -1), 0);
    figure.ToggleMaterial();
    EXPECT_EQ(Skin(), "Yellow");
    EXPECT_EQ(Prefs::GetInt("GiftMaterialState", -1), 1);
}

// Each case needs a run of its own, so this one is apart from the fixture.
TEST(GiftSkinTest, TheStoredSkinWinsAndAMissingOneFollowsTheCount) {
    struct Case {
        int found;
        std::optional<int> stored;
        std::string skin;
        // Empty means that the key must still be missing after the start.
        std::optional<int> storedAfter;
    };
    // In the first two cases the stored skin contradicts the count and wins: 25 found with 0 stays
    // red, 3 found with 1 is yellow. With nothing stored, 25 gives yellow and writes 1, while 24
    // gives red and writes nothing.
    for (const Case& c :
         {Case{25, 0, "Red", 0}, Case{3, 1, "Yellow", 1}, Case{25, {}, "Yellow", 1}, Case{24, {}, "Red", {}}}) {
        SCOPED_TRACE(testing::Message() << c.found << " found");
        TestRun fresh;
        if (c.found) Prefs::SetInt("GiftCount", c.found);
        if (c.stored) Prefs::SetInt("GiftMaterialState", *c.stored);
        fresh.OpenText(kHouse);
        fresh.Frames(2);
        EXPECT_EQ(fresh.Get<MeshRenderer>("Figure").Materials()[0].Name(), c.skin);
        EXPECT_EQ(Prefs::Has("GiftMaterialState") ? std::optional(Prefs::GetInt("GiftMaterialState")) : std::nullopt,
                  c.storedAfter);
    }
}

TEST_F(GiftHuntTest, CheatingTakesTheGiftsAwayForTheRestOfTheScene) {
    Open(0);
    // A false with no cheating before it must leave the gifts alone. After a true they are gone,
    // and a later false does not bring them back.
    FP_Mode::OnCheatModeToggled().Raise(false);
    EXPECT_TRUE(run["Gifts"].IsActiveSelf());
    FP_Mode::OnCheatModeToggled().Raise(true);
    EXPECT_FALSE(run["Gifts"].IsActiveSelf());
    FP_Mode::OnCheatModeToggled().Raise(false);
    EXPECT_FALSE(run["Gifts"].IsActiveSelf());
}

// A door's leaf would pass through a present that lay where it swings, and he would stumble over one in a doorway.
TEST(GiftPlaces, NoneLiesWhereADoorOfTheHouseSwingsOrInTheWayThroughItsDoorway) {
    constexpr float kDoorwayDepth = 0.6f;
    constexpr int kPoses = 24;
    TestRun run;
    run.Open("GamePlay");
    run.Frames(2);
    std::vector<Collider*> gifts;
    for (Object* gift : FindAllWithTag("Gift")) gifts.push_back(&gift->Require<Collider>());
    // Stops here if the gifts are not all found, since the loops below would pass with an empty
    // list.
    ASSERT_EQ(gifts.size(), 25u);
    int doors = 0;
    for (AnimationInteraction* door : FindAll<AnimationInteraction>()) {
        if (!door->stopsAtBodies) continue;
        ++doors;
        auto& clips = door->Owner().Require<ClipPlayer>();
        const Collider& leaf = door->Owner().Require<Collider>();
        const ClipState& open = clips.State(door->_animationOpen);
        // The start of the opening clip is the shut door, so the bounds taken next are those of
        // the leaf filling its doorway.
        clips.Sample(open, 0);
        // The way through: the doorway that the shut leaf fills, and a stride before and behind it.
        Bounds doorway = leaf.WorldBounds();
        // The thinner horizontal side of the shut leaf is the direction one walks through. A leaf
        // 0.9 wide in x and 0.05 thick in z gives axis 2, and the box grows to 1.25 along z.
        const int across = doorway.Size().x < doorway.Size().z ? 0 : 2;
        doorway.min[across] -= kDoorwayDepth;
        doorway.max[across] += kDoorwayDepth;
        for (const Collider* gift : gifts) {
            EXPECT_FALSE(gift->WorldBounds().Overlaps(doorway))
                << gift->Owner().Name() << " lies in the way through " << door->Owner().Name();
        }
        // Pose 0 is left out because the doorway box already covers the shut leaf. Pose 12 of 24
        // samples the middle of the clip, and pose 24 its end.
        for (int pose = 1; pose <= kPoses; ++pose) {
            clips.Sample(open, open.Length() * static_cast<float>(pose) / kPoses);
            for (const Collider* gift : gifts) {
                EXPECT_GT(Physics::Separation(leaf, *gift, 1), 0)
                    << door->Owner().Name() << " swings through " << gift->Owner().Name() << " at pose " << pose;
            }
        }
        clips.Sample(open, 0);
    }
    // Guards against a loop that passed because it skipped the doors.
    EXPECT_EQ(doors, 9) << "the house's rooms, the small gate and the shed";
}

}  // namespace
}  // namespace tiptoe
