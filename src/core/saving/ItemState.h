#pragma once

#include <cstdint>
#include <string>

namespace tiptoe {

/// The saved form of one inventory slot. An empty slot is the default record.
struct ItemState {
    std::string Id;
    std::string ItemGuid;
    std::int32_t UsageCount = 0;

    std::string ToString() const;
    auto operator<=>(const ItemState&) const = default;
};

namespace Vesk {
/// A slot of the mini-game's inventory: the same record under its own class name in the save file.
struct ItemState : tiptoe::ItemState {};
}  // namespace Vesk

}  // namespace tiptoe
