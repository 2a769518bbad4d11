#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/describe/Reader.h"

namespace tiptoe {

inline constexpr int kLayerCount = 32;

/// A layer's number. Content gives the number or its name from project.yaml.
struct Layer {
    int index = 0;

    void Read(const Node& node, Reader& reader);
    std::string Print() const;
};

/// The number that project.yaml gives the layer of that name. A name that it lacks is a fault.
int LayerNamed(std::string_view name);

/// A set of layers. Content gives one layer, a list of them, `All`, or `{except: [...]}`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    /// The layers of these names in project.yaml.
    static LayerMask Named(std::initializer_list<std::string_view> names);
    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Node& node, Reader& reader);
    std::string Print() const { return std::to_string(bits); }
};

}  // namespace tiptoe
