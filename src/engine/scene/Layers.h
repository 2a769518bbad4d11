#pragma once

#include <cstdint>
#include <string>

#include "engine/describe/Reader.h"

namespace tiptoe {

inline constexpr int kLayerCount = 32;

/// A layer's number. Content gives the number or its name from project.yaml.
struct Layer {
    int index = 0;

    void Read(const Node& node, Reader& reader);
    std::string Print() const;
};

/// A set of layers. Content gives one layer, a list of them, `All`, or `{except: [...]}`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Node& node, Reader& reader);
    std::string Print() const { return std::to_string(bits); }
};

}  // namespace tiptoe
