/*
 * Keeps the coin balance in the preferences and shows it on a label. The free functions read and
 * write the stored number; CoinsManager holds no copy, so its methods go through them and then
 * refresh the text. A change made through the free functions alone leaves the label as it was
 * until SetCoins next runs.
 */
#include "prank/CoinsManager.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"
#include "monetisation/ads/AdsManager.h"

namespace tiptoe {
namespace {

constexpr std::string_view kCoinsKey = "Coins";

}  // namespace

int StoredCoins() { return Prefs::GetInt(kCoinsKey); }

void SetStoredCoins(int balance) { Prefs::SetInt(kCoinsKey, balance); }

void AddStoredCoins(int delta) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits so the sum cannot overflow before it is clamped: 2147483640 plus 50 gives
    // 2147483690 and is stored as 2147483647.
    const int64_t balance = int64_t{StoredCoins()} + delta;
    SetStoredCoins(static_cast<int>(std::clamp<int64_t>(balance, Limits::min(), Limits::max())));
}

void CoinsManager::Describe(Type<CoinsManager>& type) {
    type.Field("RewardText", &CoinsManager::RewardText)
        .Property("Coins", &CoinsManager::Coins, &CoinsManager::StoreCoins);
    type.Operation("SetCoins", &CoinsManager::SetCoins).Operation("StoreCoins", &CoinsManager::StoreCoins);
}

CoinsManager* CoinsManager::Instance() { return _Instance.Get(); }

void CoinsManager::OnCreate() { _Instance.KeepFirst(*this); }

int CoinsManager::Coins() const { return StoredCoins(); }

void CoinsManager::StoreCoins(int balance) {
    SetStoredCoins(balance);
    // Adding nothing leaves the balance alone and refreshes the label.
    SetCoins(0);
}

void CoinsManager::SetCoins(int delta) {
    AddStoredCoins(delta);
    if (RewardText) RewardText->SetText(std::to_string(Coins()));
}

void CoinsManager::OnCheckContent() {
    if (!RewardText) Mistake("a CoinsManager needs the label that shows the balance");
}

void CoinsAds::Describe(Type<CoinsAds>& type) { type.Operation("Ad", &CoinsAds::Ad); }

void CoinsForAd() {
    constexpr int kReward = 50;
    AdsManager::PresistAdCalling();
    // The reward goes through the wallet so its label updates; in a scene without one, no coins
    // are added.
    if (CoinsManager* wallet = CoinsManager::Instance()) wallet->SetCoins(kReward);
}

void CoinsAds::Ad() { CoinsForAd(); }

}  // namespace tiptoe
