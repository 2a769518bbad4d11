#pragma once

#include "core/inventory/InventoryBase.h"

namespace tiptoe {

/// What the child carries. When it is full, a new item takes the place of the selected one.
class Inventory : public InventoryBase {
public:
    static void Describe(Type<Inventory>& type);
    /// The latest created.
    static inline Ref<Inventory> Instance;

    void OnCreate() override;

    InventoryMessageController& MessageLine() const override;
    Item* TemplateOf(const std::string& id) const override;
    void PlayClipUsingGlobalAudio(const Asset<AudioClip>& clip) const override;

protected:
    bool SwapIn(Item& item) override;

private:
    SaveableArray<ItemState> _savedItems;
};

}  // namespace tiptoe
