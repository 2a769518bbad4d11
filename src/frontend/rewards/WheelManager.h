#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class Button;
class Sprite;
class Text;

struct WheelItem;

/// What the draws of a tuning run won.
struct WheelResults {
    std::string output;
    std::vector<WheelItem> itemsWon;
};

/// The reward wheel: a spin costs one stored spin, the prize is drawn by weight before the wheel turns, and it is
/// granted when the wheel stops under the pointer. A prize of spins or coins can be doubled once, for an ad.
class WheelManager : public Component {
public:
    enum class ITEM_TYPES { None, DoubleJump, pants, Cash, Drone, Stamina, health };
    enum class SPIN_DIRECTION { Clockwise, CounterClockwise };

    static void Describe(Type<WheelManager>& type);

    void OnStart() override;
    void OnCheckContent() override;

    /// Refused, with nothing drawn, while no spin is left or a prize waits to be claimed.
    void SpinTheWheel();
    void AddSpin();
    void AddsRewarded();
    void SpinBtnCheck();
    void StartReward();
    void TwoXSpinReward();
    void ClaimReward();
    void ResetRotation();
    void SimulateTheWheel(int spins);
    void updateUItext();

    /// The winner of a weighted draw; null when no segment can win. A segment of weight 0 never does.
    const WheelItem* PickWinningItem(WheelResults* results = nullptr);
    /// Whether doubling the last prize would give something, and it has not been doubled.
    bool CanDouble() const;
    static int Spins();

    // The wheel's geometry, for a spin of `seconds` onto the winner.
    static int SectionAngle(int sections) { return sections > 0 ? 360 / sections : 0; }
    float LandingAngle(int seconds, float winnerAngle) const;

private:
    Sequence Spin(int seconds);
    Sequence RewardAnimation();
    void Grant(const WheelItem& item);
    Object& Wheel() const;
    void ShowButtons(bool shown);

    int numberOfSections = 0;
    Ref<Text> CoinText, SpinAvailText, BtnSpinAvailText;
    Ref<Button> btnPlaySpin, back, BUySpin;
    Ref<Object> wheelItemPrefab, BgRewardImage;
    /// Shown with the prize when doubling it would give something.
    Ref<Object> TwoXOffer;
    List<WheelItem> wheelItems;
    SPIN_DIRECTION spinDirection = SPIN_DIRECTION::Clockwise;
    List<Curve> spinCurves;
    int minSpinTime = 3, maxSpinTime = 4;
    List<Asset<Sprite>> itemSprites;
    EventList onReward;
    Curve rewardCurve, rewardScaleCurve;
    Ref<Object> rewardEffectPrefab, rewardDisplay;
    float rewardScale = 2;
    std::optional<size_t> winningItem, StoreItemFor2x;
    bool doubled = false, spinning = false;
    /// The children of the panel that the reward display hid.
    List<Ref<Object>> hidden;
    SequenceSlot spin, reward;
};

/// One segment of the wheel.
struct WheelItem {
    static void Describe(Type<WheelItem>& type);

    Ref<Object> itemObject;
    float dropChance = 1;
    Asset<Sprite> itemSprite;
    WheelManager::ITEM_TYPES itemType = WheelManager::ITEM_TYPES::None;
    int itemValue = 1;
    std::string prefix = "x", affix;
};

/// Counters of what the wheel gave, one for each kind of prize.
class ResourceTracker : public Component {
public:
    static void Describe(Type<ResourceTracker>& type);
    void AddResources(const WheelItem& item);

private:
    List<Ref<Text>> textMeshes;
};

}  // namespace tiptoe
