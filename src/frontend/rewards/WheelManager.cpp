/*
 * Runs a prize wheel whose spin count is kept in Prefs. SpinTheWheel draws the winner and takes a
 * stored spin, then the Spin sequence turns the wheel to that winner, calls onReward and passes
 * the prize to Grant. StartReward shows the prize in place of the panel, TwoXSpinReward may grant
 * it a second time, and ClaimReward puts the panel back. These steps share winningItem, the index
 * of the drawn segment, and StoreItemFor2x, the index last granted. While the wheel turns or a
 * prize is on show, SpinTheWheel refuses a new spin.
 */
#include "frontend/rewards/WheelManager.h"

#include "core/services/TolvHaptics.h"
#include "engine/math/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "frontend/customisation/CustomisationKeys.h"
#include "monetisation/ads/AdsManager.h"
#include "prank/CoinsManager.h"

namespace tiptoe {
namespace {

using Kind = WheelManager::ITEM_TYPES;

constexpr std::string_view kSpinKey = "spin", kFirstSpinKey = "FirstSpin";
constexpr int kSetOfFour = 4;
constexpr float kAfterStop = 1, kRewardSeconds = 1;
/// How far under the middle of the reward display its amount stands, in the canvas's units.
constexpr float kPrizeAmountBelow = 90;

/// 0 at 0 and 1 at 1, flat at both ends: 3t² - 2t³.
Curve SampleCurve() { return Curve({{0, 0}, {1, 1}}); }
// A quarter of the time covers only about 0.16 of the way: 0.0625 * 2.5.
float Smooth(float t) { return t * t * (3 - 2 * t); }
// A curve without keys falls back to Smooth, so one left empty in spinCurves or in
// rewardScaleCurve still moves.
float Evaluate(const Curve& curve, float t) { return curve.Keys().empty() ? Smooth(t) : curve.Evaluate(t); }

// An unset reference is skipped, so TwoXOffer and BgRewardImage are optional.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& label, std::string_view text) {
    if (label) label->SetText(text);
}

/// The label among the children of a segment's object.
Text* LabelOf(const Ref<Object>& object) { return object ? object->GetInChildren<Text>(true) : nullptr; }

// A segment without an object counts as standing at 0 degrees.
float AngleOf(const WheelItem& item) { return item.itemObject ? item.itemObject->LocalEuler().z : 0; }

std::string_view NameOf(Kind kind) { return EnumName(kind); }

}  // namespace

void WheelItem::Describe(Type<WheelItem>& type) {
    type.Field("itemObject", &WheelItem::itemObject).Field("dropChance", &WheelItem::dropChance);
    type.Field("itemSprite", &WheelItem::itemSprite).Field("itemType", &WheelItem::itemType);
    type.Field("itemValue", &WheelItem::itemValue)
        .Field("prefix", &WheelItem::prefix)
        .Field("affix", &WheelItem::affix);
}

void WheelManager::Describe(Type<WheelManager>& type) {
    using T = WheelManager;
    type.Field("numberOfSections", &T::numberOfSections).Field("CoinText", &T::CoinText);
    type.Field("SpinAvailText", &T::SpinAvailText).Field("BtnSpinAvailText", &T::BtnSpinAvailText);
    type.Field("btnPlaySpin", &T::btnPlaySpin).Field("back", &T::back).Field("BUySpin", &T::BUySpin);
    type.Field("wheelItemPrefab", &T::wheelItemPrefab).Field("BgRewardImage", &T::BgRewardImage);
    type.Field("TwoXOffer", &T::TwoXOffer).Field("wheelItems", &T::wheelItems);
    type.Field("spinDirection", &T::spinDirection).Field("spinCurves", &T::spinCurves);
    type.Field("minSpinTime", &T::minSpinTime).Field("maxSpinTime", &T::maxSpinTime);
    type.Field("itemSprites", &T::itemSprites).Field("onReward", &T::onReward);
    type.Field("rewardCurve", &T::rewardCurve).Field("rewardEffectPrefab", &T::rewardEffectPrefab);
    type.Field("rewardScale", &T::rewardScale).Field("rewardScaleCurve", &T::rewardScaleCurve);
    type.Field("rewardDisplay", &T::rewardDisplay).Property("CanDouble", &T::CanDouble);
    type.Property("spinning", [](T& self) { return self.spinning; });
    type.Property("Spins", [](T&) { return Spins(); });

    type.Operation("SpinTheWheel", &T::SpinTheWheel).Operation("AddSpin", &T::AddSpin);
    type.Operation("AddsRewarded", &T::AddsRewarded).Operation("SpinBtnCheck", &T::SpinBtnCheck);
    type.Operation("StartReward", &T::StartReward).Operation("TwoXSpinReward", &T::TwoXSpinReward);
    type.Operation("ClaimReward", &T::ClaimReward).Operation("ResetRotation", &T::ResetRotation);
    type.Operation("SimulateTheWheel", &T::SimulateTheWheel).Operation("updateUItext", &T::updateUItext);
    type.Operation("PlayHaptic", [](T&) { TolvHaptics::Play(VibrationTypes::ButtonClick); });
    type.Operation("HandleThis", [](T&) {});
}

// A negative count reads as 0 but stays stored until the next write that builds on it: after -2,
// AddSpin stores 1.
int WheelManager::Spins() {
    const int spins = Prefs::GetInt(kSpinKey);
    if (spins >= 0) return spins;
    Log::Info("A stored count of {} spins reads as none.", spins);
    return 0;
}

void WheelManager::OnStart() {
    // The first start gives one spin, and the second key marks it as given, so that later starts
    // leave the count alone.
    if (Prefs::GetInt(kFirstSpinKey) == 0) {
        Prefs::SetInt(kSpinKey, 1);
        Prefs::SetInt(kFirstSpinKey, 1);
    }
    updateUItext();
    SpinBtnCheck();
}

void WheelManager::OnCheckContent() {
    if (wheelItems.empty()) return Mistake("a wheel needs at least one segment");
    // The same condition makes PickWinningItem return null, and then SpinTheWheel does nothing at
    // all.
    if (std::ranges::none_of(wheelItems, [](const WheelItem& item) { return item.dropChance > 0; }))
        Mistake("no segment of the wheel can win: every weight is 0");
}

void WheelManager::updateUItext() {
    // The coin beside it says what the number counts; a "$" would read as money.
    SetText(CoinText, std::to_string(StoredCoins()));
    SetText(SpinAvailText, std::to_string(Spins()));
    SetText(BtnSpinAvailText, std::to_string(Spins()));
    for (const WheelItem& item : wheelItems) {
        if (Text* label = LabelOf(item.itemObject))
            label->SetText(fmt::format("<color=cyan>{}{}</color>", item.prefix, item.itemValue));
    }
}

// Draws a number between 0 and the sum of the weights and walks the segments, taking each weight
// off until nothing is left. With weights 1, 0 and 3 and a draw of 2.5, the first leaves 1.5, the
// second is passed over and the third wins. Negative weights count as 0. The winner's index stays
// in winningItem for Spin and RewardAnimation, and the pointer returned points into wheelItems.
const WheelItem* WheelManager::PickWinningItem(WheelResults* results) {
    float total = 0;
    for (const WheelItem& item : wheelItems) total += std::max(item.dropChance, 0.f);
    if (total <= 0) return nullptr;
    float draw = Random::Range(0.f, total);
    std::optional<size_t> winner;
    for (size_t i = 0; i < wheelItems.size(); ++i) {
        const float weight = wheelItems[i].dropChance;
        if (weight <= 0) continue;
        // Noted before the subtraction, so if rounding leaves a little of the draw at the end, the
        // last segment with a weight still wins.
        winner = i;
        draw -= weight;
        if (draw <= 0) break;
    }
    winningItem = winner;
    // The winner is set by now: a total above 0 means that at least one weight was positive.
    if (results) results->itemsWon.push_back(wheelItems[*winner]);
    return &wheelItems[*winner];
}

// The part that turns is the panel's first child, so the order of the children matters.
// ResetRotation checks that there is one before it calls this.
Object& WheelManager::Wheel() const { return *Owner().Children().at(0); }

// The play and back buttons disappear, while BUySpin stays in view and only stops responding.
void WheelManager::ShowButtons(bool shown) {
    if (btnPlaySpin) btnPlaySpin->Owner().SetActive(shown);
    if (back) back->Owner().SetActive(shown);
    if (BUySpin) BUySpin->SetInteractable(shown);
}

void WheelManager::SpinTheWheel() {
    if (spinning || rewardDisplay) return;
    if (Spins() <= 0) {
        Log::Info("No spin left: the wheel stays still.");
        // Hides the play button, since there is nothing to play with.
        return SpinBtnCheck();
    }
    // Drawn before anything is paid: a wheel that cannot win returns here with the spin still in
    // store and the buttons untouched.
    if (!PickWinningItem()) return;
    // The buttons come back together in ClaimReward, not when the wheel stops.
    ShowButtons(false);
    spinning = true;
    // The upper bound is kept at least one above the lower, so a maxSpinTime at or below
    // minSpinTime still gives a proper range.
    const int seconds = Random::Range(minSpinTime, std::max(maxSpinTime, minSpinTime + 1));
    Prefs::SetInt(kSpinKey, Spins() - 1);
    updateUItext();
    spin.Restart(*this, Spin(seconds));
}

// How far the wheel turns back from its start: one full turn per second, plus the winner's angle,
// less one section, because Spin starts at minus one section. With 6 segments, 3 seconds clockwise
// and a winner at 120, it is 1080 + 120 - 60 = 1140. Spin then ends at -60 - 1140 = -1200, which
// is three full turns and -120, just cancelling the winner's angle. Counterclockwise the full
// turns change sign and the resting place is the same.
float WheelManager::LandingAngle(int seconds, float winnerAngle) const {
    const int section = SectionAngle(wheelItems.Count());
    // Clears the lowest bit, which rounds an odd section down to an even number of degrees: 45
    // becomes 44, and 60 stays.
    const int end = section & ~1;
    const float direction = spinDirection == SPIN_DIRECTION::Clockwise ? 360 : -360;
    return seconds * direction + winnerAngle - end;
}

// Turns the wheel over `seconds` to the winner already held in winningItem, waits a moment, then
// grants the prize. The outcome is settled before the first frame; the curve only shapes the
// motion.
Sequence WheelManager::Spin(int seconds) {
    const WheelItem& winner = wheelItems[*winningItem];
    Log::Info("Winning item: {}{}{}{}\nTarget angle: {}", NameOf(winner.itemType), winner.prefix, winner.itemValue,
              winner.affix, AngleOf(winner));
    if (spinCurves.empty()) {
        Log::Warning("No spin animation curves defined! Creating and using an example curve...");
        // Kept in the member, so later spins find a curve and the warning comes once.
        spinCurves.push_back(SampleCurve());
    }
    const Curve curve = Random::Pick(spinCurves);
    // The same angle that ResetRotation sets, so a wheel that was reset does not jump when the
    // spin begins.
    const float start = -SectionAngle(wheelItems.Count());
    const float landing = LandingAngle(seconds, AngleOf(winner));
    for (float t = 0; t < seconds; t += Time::Delta()) {
        Wheel().SetLocalEuler({0, 0, start - landing * Evaluate(curve, t / seconds)});
        co_await EndOfFrame();
    }
    // The loop ends on the first frame at or past the full time without drawing it, so the final
    // pose is set here from the curve's end.
    Wheel().SetLocalEuler({0, 0, start - landing * Evaluate(curve, 1)});
    co_await Seconds(kAfterStop);
    // Cleared before onReward is called. Grant comes after the listeners, so they still see the
    // old spin and coin counts.
    spinning = false;
    onReward.Invoke();
    Grant(wheelItems[*winningItem]);
}

void WheelManager::Grant(const WheelItem& item) {
    // Remembers what may be doubled and lifts the mark left by the previous prize.
    StoreItemFor2x = winningItem;
    doubled = false;
    switch (item.itemType) {
        // Despite its name, this kind pays out spins.
        case Kind::DoubleJump:
            Prefs::SetInt(kSpinKey, Spins() + item.itemValue);
            Log::Info("Spin");
            break;
        case Kind::Cash:
            AddStoredCoins(item.itemValue);
            Log::Info("cash Rewards");
            break;
        case Kind::pants:
        // This kind unlocks glasses. Both clothing kinds mark items 0 to 3 as owned, in the plain
        // and the Female set alike.
        case Kind::Drone:
            for (int k = 0; k < kSetOfFour; ++k) {
                const bool pants = item.itemType == Kind::pants;
                CustomisationKeys::Own(pants ? "Pants" : "Glasses", "clothbuy", k);
                CustomisationKeys::Own(pants ? "PantsFemale" : "GlassesFemale", "clothbuy", k);
            }
            break;
        // The other kinds store nothing, and CanDouble answers no for them.
        default: break;
    }
    updateUItext();
}

// Only spins and coins add up; owning the same clothes twice would give nothing more.
bool WheelManager::CanDouble() const {
    if (!StoreItemFor2x || doubled) return false;
    const Kind kind = wheelItems[*StoreItemFor2x].itemType;
    return kind == Kind::DoubleJump || kind == Kind::Cash;
}

void WheelManager::TwoXSpinReward() {
    if (!CanDouble()) return;
    AdsManager::Rewarded_Ad(nullptr);
    const WheelItem& item = wheelItems[*StoreItemFor2x];
    // Set with the second payment, so another call stops at CanDouble until Grant records a new
    // prize.
    doubled = true;
    if (item.itemType == Kind::DoubleJump) {
        Prefs::SetInt(kSpinKey, Spins() + item.itemValue);
        Log::Info("skin rewards");
    } else {
        AddStoredCoins(item.itemValue);
        Log::Info("cash Rewards");
    }
    // Grant has already paid the value once, so the label shows the sum of both: a prize of 50
    // reads X100.
    if (Text* label = LabelOf(rewardDisplay)) label->SetText(fmt::format("X{}", 2 * item.itemValue));
    Show(TwoXOffer, false);
    updateUItext();
}

void WheelManager::StartReward() {
    // Before the first draw there is no winner to show.
    if (!winningItem) return;
    reward.Restart(*this, RewardAnimation());
}

// Hides the panel's active children, puts a copy of the winning segment's object in their place
// and lets its first child grow for a second. The doubling offer and the effect follow once it has
// grown.
Sequence WheelManager::RewardAnimation() {
    hidden.clear();
    for (Object* child : Owner().Children()) {
        // Only children that were active are noted, so ClaimReward does not switch on something
        // that was off before.
        if (!child->IsActiveSelf() || child == BgRewardImage.Get()) continue;
        hidden.push_back(child);
        child->SetActive(false);
    }
    const WheelItem& winner = wheelItems[*winningItem];
    if (!winner.itemObject) co_return;
    // Made after the children were hidden, so the copy is not on the list itself.
    Object& display = Instantiate(*winner.itemObject, &Owner());
    display.SetName("Prize Shown");
    display.SetActive(true);
    // The copy brings along the segment's place and turn on the wheel, so both are set back to
    // centre it upright.
    display.SetLocalPosition(Vec3(0));
    display.SetLocalRotation(Quat(1, 0, 0, 0));
    display.SetLocalScale(Vec3(1));
    rewardDisplay = display;
    if (Text* label = LabelOf(rewardDisplay)) label->SetText(fmt::format("X{}", winner.itemValue));
    if (rewardCurve.Keys().empty()) Log::Info("Creating an example curve to use for the reward...");
    // Nothing is stored here; Evaluate uses Smooth as long as the curve has no keys.
    if (rewardScaleCurve.Keys().empty()) Log::Info("Creating an example curve to use for the reward scale...");
    Show(BgRewardImage, true);
    Object* sprite = display.Children().empty() ? nullptr : display.Children().front();
    const Vec3 startScale = sprite ? sprite->LocalScale() : Vec3(1);
    // On the wheel the amount stands nearer the middle than the sign; on the display it goes under the sign.
    if (Text* label = LabelOf(rewardDisplay); label && &label->Owner() != sprite)
        label->Owner().SetLocalPosition(Vec3(0, -kPrizeAmountBelow, 0));
    // Also ends if the display goes away while it grows.
    for (float t = 0; t < kRewardSeconds && rewardDisplay; t += Time::Delta()) {
        if (sprite) {
            // The seconds serve directly as the curve's 0 to 1, which holds because kRewardSeconds
            // is 1. From scale 1 with rewardScale 2 and no curve, it is 2 at half a second and
            // close to 3 at the end.
            sprite->SetLocalScale(startScale + rewardScale * Evaluate(rewardScaleCurve, t));
            sprite->SetLocalPosition(Vec3(0));
        }
        co_await EndOfFrame();
    }
    if (BgRewardImage && !BgRewardImage->Children().empty()) BgRewardImage->Children().front()->SetActive(true);
    // Asked only now, a second in, when an animation started from onReward finds Grant's result in
    // StoreItemFor2x.
    Show(TwoXOffer, CanDouble());
    if (rewardEffectPrefab && rewardDisplay) Instantiate(*rewardEffectPrefab, rewardDisplay.Get());
    TolvHaptics::Play(VibrationTypes::Normal);
}

void WheelManager::ClaimReward() {
    // Stopped before the display is destroyed, as the animation holds a plain pointer to the
    // display's child.
    reward.Stop();
    ResetRotation();
    if (rewardDisplay) {
        rewardDisplay->Destroy();
        rewardDisplay = nullptr;
        if (BgRewardImage) {
            // Switched off again, so that the next prize can bring it on only after it has grown.
            if (!BgRewardImage->Children().empty()) BgRewardImage->Children().front()->SetActive(false);
            BgRewardImage->SetActive(false);
        }
    }
    Show(TwoXOffer, false);
    for (const Ref<Object>& child : hidden) Show(child, true);
    hidden.clear();
    ShowButtons(true);
    // Must follow ShowButtons, which shows the play button even with no spin left.
    SpinBtnCheck();
}

void WheelManager::ResetRotation() {
    if (!Owner().Children().empty())
        Wheel().SetLocalEuler({0, 0, static_cast<float>(-SectionAngle(wheelItems.Count()))});
}

void WheelManager::AddSpin() {
    Prefs::SetInt(kSpinKey, Spins() + 1);
    updateUItext();
    // During a turn or a prize the button stays as it is; ClaimReward brings it back.
    if (btnPlaySpin && !spinning && !rewardDisplay) btnPlaySpin->Owner().SetActive(true);
}

void WheelManager::AddsRewarded() { AdsManager::Rewarded_Ad(nullptr); }

void WheelManager::SpinBtnCheck() {
    // Hidden rather than greyed out, so that a spin that comes later, bought for an ad, shows it again.
    if (btnPlaySpin) btnPlaySpin->Owner().SetActive(Spins() > 0);
}

// Draws many times without spending spins or granting prizes, and logs how often each kind came
// up, to check the weights.
void WheelManager::SimulateTheWheel(int spins) {
    WheelResults results;
    for (int i = 0; i < spins; ++i) {
        if (!PickWinningItem(&results)) break;
    }
    // Walks the enum by number, so the kinds between these two must stay consecutive. None is left
    // out of the lines, though it counts in the total.
    for (int kind = static_cast<int>(Kind::DoubleJump); kind <= static_cast<int>(Kind::health); ++kind) {
        const auto count = std::ranges::count(results.itemsWon, static_cast<Kind>(kind), &WheelItem::itemType);
        results.output += fmt::format("Found {} {} time(s).\n", NameOf(static_cast<Kind>(kind)), count);
    }
    Log::Info("Results from {} won items:\n{}", results.itemsWon.size(), results.output);
}

void ResourceTracker::Describe(Type<ResourceTracker>& type) { type.Field("textMeshes", &ResourceTracker::textMeshes); }

void ResourceTracker::AddResources(const WheelItem& item) {
    for (int k = 0; k < textMeshes.Count(); ++k) {
        // The first counter belongs to kind 1, as None has none: Cash is 3 and goes to index 2.
        // Kinds without a counter are ignored.
        if (k + 1 != static_cast<int>(item.itemType) || !textMeshes[k]) continue;
        // The label's text is the only record of the count. Text that is not a number reads as 0,
        // and "12" with a prize of 5 becomes "17".
        const int shown = std::atoi(textMeshes[k]->GetText().c_str());
        textMeshes[k]->SetText(std::to_string(shown + item.itemValue));
    }
}

}  // namespace tiptoe
