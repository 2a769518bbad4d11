#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/ui/Area.h"
#include "engine/ui/paint/DistanceField.h"

namespace tiptoe {

/// The one picture that holds the distance fields of the glyphs and icons in use.
class Atlas {
public:
    static constexpr int kSize = 2048;

    struct Entry {
        Area shape;  ///< What the field covers, in texels of the shape's own space.
        Area uv;
    };

    /// The entry for part `index` of `source`, made by `make` when it is first asked for. Empty when out of room.
    template <class Make>
    Entry Find(const void* source, std::uint32_t index, Make make) {
        const auto [place, isNew] = entries.try_emplace({source, index});
        if (isNew) place->second = Add(make());
        return place->second;
    }

    /// Once it has run out of room, starts again empty, and what is still in use comes back by itself.
    void ClearIfFull();
    const std::vector<std::uint8_t>& Texels() const { return texels; }

    struct Rows {
        int first = kSize, end = 0;
    };
    /// The rows written since the last call.
    Rows TakeChangedRows();

private:
    Entry Add(const DistanceField& field);

    std::map<std::pair<const void*, std::uint32_t>, Entry> entries;
    std::vector<std::uint8_t> texels = std::vector<std::uint8_t>(kSize * kSize);
    int penX = 0, shelfY = 0, shelfHeight = 0;
    bool full = false;
    Rows changed;
};

}  // namespace tiptoe
