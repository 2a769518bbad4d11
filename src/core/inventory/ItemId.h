#pragma once

#include <string>

#include "engine/describe/Reader.h"

namespace tiptoe {

/// Names a kind of item, such as "Hose". Content gives the plain text.
struct ItemId {
    ItemId() = default;
    ItemId(std::string id) : Id(std::move(id)) {}
    operator const std::string&() const { return Id; }
    bool operator==(const ItemId&) const = default;

    void Read(const Node& node, Reader& reader);
    std::string Print() const { return Id; }

    std::string Id;
};

}  // namespace tiptoe
