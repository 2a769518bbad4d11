#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Button;
class Text;
class Toturial;
struct Material;

class CustomHandler;
class TextureCustomHandler;

/// One category of what the child wears (outfits, trousers, glasses...): its item buttons below it, the pieces on the
/// shown child, and the equip button. Every item the player looks at is his; the stored index is what he wears.
class CharacterCustom : public Component {
public:
    static void Describe(Type<CharacterCustom>& type);

    void OnEnable() override;

    /// Looks at an item: the child wears it at once, and it becomes owned.
    void SetClothes(CustomHandler& handler);
    void Set(CustomHandler& handler);
    /// Equips the item looked at.
    void select();
    void ConfirnBTnPress();
    void TutSelect(Toturial& tutorial);
    void showRewardedAd();
    void GiveRewardedCash(int amount);
    void UpdateCash();
    void ClotheCheck();
    void SetMe();
    void TickMarker();

    /// The stored equip index, or the first item for one outside the list.
    int Equipped() const;
    std::string EquipKey() const { return itemName + "cloth"; }

    std::string itemName;
    int index = 0, price = 0;

private:
    void ShowEquipped(bool equipped);

    List<Ref<Object>> PlayerCloths, PlayerClothsOutline, SelectedDress;
    Ref<Button> ConfirmBtn, SelectBtn, AutoClickedbtn, AdCash, UnlockCurrents;
    Ref<Text> PriceText, CashText;
    Ref<Object> CashImage, EnoughBox;
    Ref<CustomHandler> customHandle;
    Ref<CharacterCustom> customCharacter;
    bool OutfitsCheck = false, Neglect = false;
};

/// One item's button in a category.
class CustomHandler : public Component {
public:
    static void Describe(Type<CustomHandler>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetClick();
    void Status();
    void IAmBoughtNow();
    Button& GetBtn() const;
    bool Owned() const;

    int index = 0, Price = 0;
    Ref<Object> PlayerCloth, Outline;
    bool DontNeed = false, disableOutfit = false;

private:
    Ref<Text> CashTxt;
    Ref<Button> btn;
    Ref<CharacterCustom> custom;
};

/// A colour scheme of the child, bought with coins and painted onto one material.
class TextureCustom : public Component {
public:
    static void Describe(Type<TextureCustom>& type);

    void OnEnable() override;

    void SetClothes(TextureCustomHandler& handler);
    void Set(TextureCustomHandler& handler);
    void select();
    /// Buys the scheme looked at with coins, when there are enough.
    void ConfirnBTnPress();
    void showRewardedAd();
    void UpdateCash();

    int Selected() const;
    std::string itemName;
    int index = 0, price = 0;

private:
    void Paint(int scheme);

    List<Asset<Material>> textures;
    Asset<Material> mat;
    Ref<Button> ConfirmBtn, SelectBtn, AutoClickedbtn;
    Ref<Text> PriceText, CashText;
    Ref<Object> EnoughBox;
    Ref<TextureCustomHandler> customHandle;
};

class TextureCustomHandler : public Component {
public:
    static void Describe(Type<TextureCustomHandler>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetClick();
    void Status();
    bool Owned() const;
    Button& GetBtn() const;

    int index = 0, Price = 0;

private:
    Ref<Text> CashTxt;
    Ref<Button> btn;
    Ref<TextureCustom> customize;
};

}  // namespace tiptoe
