#pragma once

#include "core/saving/Saveable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace tiptoe {

class Rigidbody;

/// Something that the player can carry. Opening the interactable beside it picks it up.
class Item : public Component {
public:
    static void Describe(Type<Item>& type);

    void OnCheckContent() override;

    /// True when that was its last use.
    bool Use();
    Rigidbody& ItemRigidBody() const;
    /// What a save knows this very copy by; empty if it has no `SaveableObject`.
    std::string ObjectGuid() const;
    /// `inventoryIcon`, or without one a picture of its model.
    const Asset<Sprite>& Icon();

    std::string id;
    /// A key of the phrase table.
    std::string itemName;
    Asset<Sprite> inventoryIcon;
    /// Below 1 it never runs out.
    SaveableInt usageCount{-1};
    float throwPower = 1;
    float aimingThrowPower = 2;

protected:
    /// The loadable template of this item's kind, or null.
    virtual const Item* FindTemplate() const;
    /// Hears of each use.
    virtual void OnUsed() const;
};

/// The templates of the house's items: the prefabs marked `resource: true` that carry an `Item`.
class ItemDisplayManager {
public:
    /// Null, and a fault, for an identifier that none has.
    static Item* GetItem(const std::string& id);
    /// Null for an identifier that none has.
    static Item* FindItem(const std::string& id);
    static Asset<Sprite> GetItemIcon(const std::string& id);
};

}  // namespace tiptoe
