#pragma once

#include "core/saving/ItemState.h"

#include <memory>
#include <variant>
#include <vector>

namespace tiptoe {

/// An array with an identity: a holder and its record may share one, and the file keeps it once.
template <class T>
using SharedArray = std::shared_ptr<std::vector<T>>;

/// What a holder hands to the save file: nothing, or a value that keeps its exact type.
using StoredValue =
    std::variant<std::monostate, bool, char16_t, std::int16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t,
                 float, double, std::string, SharedArray<float>, SharedArray<ItemState>, SharedArray<Vesk::ItemState>>;

}  // namespace tiptoe
