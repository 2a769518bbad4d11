/*
 * Formats a slot as text; an empty Id alone makes it "Empty Item", whatever the other fields hold.
 */
#include "core/saving/ItemState.h"

#include <fmt/format.h>

namespace tiptoe {

std::string ItemState::ToString() const {
    if (Id.empty()) return "Empty Item";
    return fmt::format("itemGuid: '{0}', id: '{1}', usageCount: '{2}'", ItemGuid, Id, UsageCount);
}

}  // namespace tiptoe
