/*
 * Holds the data of item combinations: a config is a list of pairs, each with its sound and its
 * results. It is plain data, so matching a pair in either order is up to the code that reads it.
 */
#pragma once

#include "core/inventory/ItemId.h"
#include "engine/audio/AudioClip.h"
#include "engine/describe/Type.h"

namespace tiptoe {

/// Two items, in either order, and what they make.
struct CombinationConfig {
    static void Describe(Type<CombinationConfig>& type) {
        type.Field("itemA", &CombinationConfig::itemA).Field("itemB", &CombinationConfig::itemB);
        type.Field("combineSound", &CombinationConfig::combineSound).Field("results", &CombinationConfig::results);
    }

    ItemId itemA, itemB;
    Asset<AudioClip> combineSound;
    List<ItemId> results;
};

struct ItemCombinationConfig {
    static constexpr std::string_view kFolder = "combinations";
    static void Describe(Type<ItemCombinationConfig>& type) { type.Field("configs", &ItemCombinationConfig::configs); }

    // Nothing here merges or refuses two entries for the same pair.
    List<CombinationConfig> configs;
};

}  // namespace tiptoe
