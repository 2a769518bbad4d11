#pragma once

#include "core/services/SceneInstance.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Text;

/// The stored balance of coins, which every screen that shows or spends it reads here.
int StoredCoins();
void SetStoredCoins(int balance);
/// Changes the stored balance, which stops at the ends of its range instead of overflowing.
void AddStoredCoins(int delta);
/// Asks for a persistent interstitial and adds 50 coins to the scene's wallet at once, shown or not.
void CoinsForAd();

/// The wallet over the stored balance, with a label that shows it.
class CoinsManager : public Component {
public:
    static void Describe(Type<CoinsManager>& type);
    /// Null in a scene without one.
    static CoinsManager* Instance();

    void OnCreate() override;
    /// Writes the balance back unchanged, which shows it.
    void OnStart() override { SetCoins(0); }
    void OnCheckContent() override;

    int Coins() const;
    /// Writing the balance: stores it and shows it.
    void StoreCoins(int balance);
    /// Adds; a negative amount spends, also below zero.
    void SetCoins(int delta);
    bool HasCoins(int amount) const { return Coins() >= amount; }

private:
    static inline SceneInstance<CoinsManager> _Instance;
    Ref<Text> RewardText;
};

/// A button that grants coins for asking for an ad.
class CoinsAds : public Component {
public:
    static void Describe(Type<CoinsAds>& type);

    void Ad();
};

}  // namespace tiptoe
