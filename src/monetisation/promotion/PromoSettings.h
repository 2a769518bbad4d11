#pragma once

#include <array>
#include <string>
#include <string_view>

#include "monetisation/promotion/PromoFiles.h"

namespace tiptoe {

/// Where the in-house ads and the region lookup ask: the lists of promoted games by slot kind, the list of videos,
/// the two services of the region lookup and the other store. Every address is empty in the shipped file, and an
/// empty one is never asked. A slot or lookup that names an address of its own in its scene keeps it.
struct PromoSettings {
    static constexpr std::string_view kFile = "promotion.json";
    static constexpr int kKinds = 8;

    /// The list of each slot kind, by `InHouse`.
    std::array<std::string, kKinds> descriptors;
    std::string videos;
    /// Answers with the caller's public address as bare text.
    std::string echoService;
    /// The address goes after this, then "/json/".
    std::string geolocationService;
    /// The other store's web address, for the rating dialog when "AmazonAds" is 1.
    std::string amazonStoreAddress;
    /// How much the lists may name and the downloads may take, from "limits"; the rest of `PromoLimits` is fixed.
    PromoLimits limits;

    const std::string& Descriptor(InHouse kind) const { return descriptors[static_cast<int>(kind)]; }

    /// The run's settings, read once: the data folder's promotion.json when it has one, else the shipped one.
    static const PromoSettings& Get();
    /// Reads a text. A broken one gives what could be read and says what was wrong in `problem`.
    static PromoSettings Parse(std::string_view text, std::string& problem);
};

}  // namespace tiptoe
