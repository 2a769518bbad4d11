#pragma once

#include "core/inventory/InventoryBase.h"
#include "core/inventory/InventoryMessageController.h"
#include "core/inventory/InventoryUI.h"
#include "core/inventory/Item.h"
#include "core/inventory/TrajectoryRenderer.h"
#include "core/saving/ItemState.h"
#include "engine/audio/AudioSource.h"

namespace tiptoe {

/// Something that Vuvi can carry: the house's item over the computer game's own templates.
class VeskItem final : public Item {
public:
    static void Describe(Type<VeskItem>& type) { type.Base<Item>(); }

protected:
    const Item* FindTemplate() const override;
    /// The computer's game tells nobody.
    void OnUsed() const override {}
};

/// The templates of the computer game's items: the prefabs marked `resource: true` that carry a `VeskItem`.
class VeskItemDisplayManager {
public:
    /// Null, and logged, for an identifier that none has.
    static Item* GetItem(const std::string& id);
    static Asset<Sprite> GetItemIcon(const std::string& id);
};

/// What Vuvi carries. A full row refuses a new item.
class VeskInventory final : public InventoryBase {
public:
    static void Describe(Type<VeskInventory>& type);
    /// The latest created.
    static inline Ref<VeskInventory> Instance;

    void OnCreate() override;

    InventoryMessageController& MessageLine() const override;
    Item* TemplateOf(const std::string& id) const override { return VeskItemDisplayManager::GetItem(id); }
    void PlayClipUsingGlobalAudio(const Asset<AudioClip>& clip) const override;
    void RemoveAllItems() { RemoveAll(); }

private:
    SaveableArray<Vesk::ItemState> _savedItems;
};

/// The row of Vuvi's slots on the computer's screen.
class VeskInventoryUI final : public InventoryUI {
public:
    static void Describe(Type<VeskInventoryUI>& type) { type.Base<InventoryUI>(); }
    static inline Ref<VeskInventoryUI> Instance;

    std::string GetLocalizedFullInventoryString() const override { return "Not enough place in the inventory"; }

protected:
    void BecomeInstance() override { Instance = this; }
};

class VeskItemUI final : public ItemUI {
public:
    static void Describe(Type<VeskItemUI>& type) { type.Base<ItemUI>(); }
};

/// The line of the computer's game that names an item, or says why something will not open.
class VeskInventoryMessageController final : public InventoryMessageController {
public:
    static void Describe(Type<VeskInventoryMessageController>& type) { type.Base<InventoryMessageController>(); }
    static inline Ref<VeskInventoryMessageController> Instance;

    void OnCreate() override { Instance = this; }
};

class VeskTrajectoryRenderer final : public TrajectoryRenderer {
public:
    static void Describe(Type<VeskTrajectoryRenderer>& type) { type.Base<TrajectoryRenderer>(); }
};

/// The computer game's source for the sounds of things whose own object may vanish.
class VeskGlobalAudioSource final : public Component {
public:
    static void Describe(Type<VeskGlobalAudioSource>&) {}
    static inline Ref<AudioSource> Instance;

    void OnCreate() override { Instance = Owner().Get<AudioSource>(); }
};

}  // namespace tiptoe
