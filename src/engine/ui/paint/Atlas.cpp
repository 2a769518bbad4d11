/*
 * Packs distance fields side by side on shelves, and records the changed rows until
 * TakeChangedRows hands them over. When no shelf fits, Add returns an empty entry and sets `full`;
 * ClearIfFull then drops the entries and starts again from the first row.
 */
#include "engine/ui/paint/Atlas.h"

#include <algorithm>
#include <utility>

namespace tiptoe {

Atlas::Entry Atlas::Add(const DistanceField& field) {
    if (field.texels.empty() || field.width > kSize) return {};
    if (penX + field.width > kSize) {
        // The next shelf begins past the tallest field of this one.
        shelfY += std::exchange(shelfHeight, 0);
        penX = 0;
    }
    if (shelfY + field.height > kSize) {
        full = true;
        return {};
    }
    for (int y = 0; y < field.height; ++y) {
        std::copy_n(&field.texels[y * field.width], field.width, &texels[(shelfY + y) * kSize + penX]);
    }
    changed = {std::min(changed.first, shelfY), std::max(changed.end, shelfY + field.height)};
    shelfHeight = std::max(shelfHeight, field.height);

    // Half a texel is left out all round, so that filtering never reaches a neighbour.
    const Vec2 size(field.width, field.height), corner(std::exchange(penX, penX + field.width), shelfY);
    const Area place = Area{corner, corner + size}.Inset(0.5f);
    // The first area is in the field's own units, the second in shares of the atlas.
    return {Area{field.origin, field.origin + size}.Inset(0.5f), {place.low / float(kSize), place.high / float(kSize)}};
}

void Atlas::ClearIfFull() {
    if (!std::exchange(full, false)) return;
    entries.clear();
    penX = shelfY = shelfHeight = 0;
}

Atlas::Rows Atlas::TakeChangedRows() { return std::exchange(changed, {}); }

}  // namespace tiptoe
