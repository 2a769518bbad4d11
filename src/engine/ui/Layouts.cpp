/*
 * Divides an area among an object's active children, in a row, a column or a grid. Share and
 * ContentSize both collect the children that are not free into `items` first; then Share has Pack
 * write their rooms, while ContentSize has Measure add up what they want. Padding is handled here
 * in the base, so Pack and Measure see only the space inside it. Both need at least one item, and
 * their callers check for that.
 */
#include "engine/ui/Layouts.h"

#include "engine/ui/Widget.h"

namespace tiptoe {
namespace {

/// Stands for a room without limit, and still survives arithmetic.
constexpr float kBoundless = 1e6f;

Vec2 Hugged(const Object& child, float width) { return Sizing::Of(child).Outer(child, {width, 0}, Fit::Both); }

}  // namespace

void Layout::Describe(Type<Layout>& type) {
    type.Field("gap", &Layout::gap).Field("padding", &Layout::padding).Field("align", &Layout::align);
}

void Layout::SetSpacing(float newGap, Insets newPadding) {
    Change(gap, newGap);
    Change(padding, newPadding);
}

void Layout::Collect() {
    items.clear();
    for (Object* child : Owner().Children()) {
        if (child->IsActive() && !Sizing::Of(*child).free) items.push_back({child, {}});
    }
}

std::span<const Layout::Slot> Layout::Share(const Area& area) {
    Collect();
    // With no items, size() - 1 would wrap round in a row or column, and a grid would clamp its
    // columns between 1 and 0.
    if (!items.empty()) Pack(padding.Inside(area));
    slots.clear();
    auto item = items.begin();
    for (Object* child : Owner().Children()) {
        // `items` keeps the children's order and only leaves out free ones, so a single step
        // through it matches them all.
        if (child->IsActive())
            slots.push_back(item != items.end() && item->child == child ? *item++ : Slot{child, area});
    }
    return slots;
}

Vec2 Layout::ContentSize(float width) {
    Collect();
    return (items.empty() ? Vec2(0) : Measure(std::min(width, kBoundless) - padding.Total().x)) + padding.Total();
}

void RowLayout::Pack(const Area& area) {
    // A row as wide as its content has no spare width to hand out, so there even stretching
    // children get the width they want.
    const bool hugs = Sizing::Of(Owner()).Fits(0);
    const auto stretches = [&](const Slot& item) { return !hugs && Sizing::Of(*item.child).Stretches(0); };
    float spare = area.Size().x - gap * (items.size() - 1);
    for (Slot& item : items) {
        // For now the room only carries the wanted width. In a width of 300 with gaps of 10 and
        // fixed items of 60 and 80, one stretching item gets 300 - 20 - 140 = 140.
        item.room = {Vec2(0), Vec2(stretches(item) ? 0 : Hugged(*item.child, area.Size().x).x, 0)};
        spare -= item.room.Size().x;
    }
    const auto stretching = std::ranges::count_if(items, stretches);
    float x = area.low.x + (stretching > 0 ? 0 : spare * ShareOf(align).x);
    for (Slot& item : items) {
        const float width = stretches(item) ? std::max(0.f, spare / stretching) : item.room.Size().x;
        item.room = {{x, area.low.y}, {x + width, area.high.y}};
        x += width + gap;
    }
}

Vec2 RowLayout::Measure(float width) {
    // Widths come first, because a child's height can depend on the width it is given.
    Pack({Vec2(0), Vec2(width, 0)});
    // Starting at minus one gap cancels the gap that the loop adds with the first item.
    Vec2 size(-gap, 0);
    for (const Slot& item : items) {
        const Vec2 wanted = Hugged(*item.child, item.room.Size().x);
        size = {size.x + wanted.x + gap, std::max(size.y, wanted.y)};
    }
    return size;
}

void ColumnLayout::Pack(const Area& area) {
    const auto stretches = [](const Slot& item) { return Sizing::Of(*item.child).Stretches(1); };
    float spare = area.Size().y - gap * (items.size() - 1), elastic = 0;
    for (Slot& item : items) {
        item.room = {Vec2(0), Hugged(*item.child, area.Size().x)};
        spare -= item.room.Size().y;
        if (stretches(item)) elastic += item.room.Size().y;
    }
    const auto stretching = std::ranges::count_if(items, stretches);
    // When the height falls short, only stretching items give way, each in proportion to its
    // content. If 50 is missing and they hold 150, each loses a third.
    const float squeeze = spare < 0 ? Clamp01(-spare / elastic) : 0;
    // Rooms are laid from the top down, with y pointing up. Stretching items use up the spare
    // height, so alignment matters only without them.
    float y = area.high.y - (stretching > 0 ? 0 : spare * (1 - ShareOf(align).y));
    for (Slot& item : items) {
        float height = item.room.Size().y;
        if (stretches(item)) height = height * (1 - squeeze) + std::max(0.f, spare) / stretching;
        item.room = {{area.low.x, y - height}, {area.high.x, y}};
        y -= height + gap;
    }
}

Vec2 ColumnLayout::Measure(float width) {
    Vec2 size(0, -gap);
    for (const Slot& item : items) {
        const Vec2 wanted = Hugged(*item.child, width);
        size = {std::max(size.x, wanted.x), size.y + wanted.y + gap};
    }
    return size;
}

int GridLayout::Columns(float width) const {
    constexpr float kSlack = 0.01f;
    // A row of n cells has n - 1 gaps, so one gap is added to the width: 324 with cells of 100 and
    // gaps of 12 gives 336 / 112 = 3 columns. The slack keeps rounding from losing a column that
    // fits exactly.
    return int(std::clamp((width + gap + kSlack) / std::max(1.f, cell.x + gap), 1.f, float(items.size())));
}

void GridLayout::Pack(const Area& area) {
    const int columns = Columns(area.Size().x);
    const Vec2 size = Measure(area.Size().x);
    const Vec2 topLeft = area.low + (area.Size() - size) * ShareOf(align) + Vec2(0, size.y);
    for (int i = 0; i < int(items.size()); ++i) {
        // Item 4 of a grid with three columns lands in column 1 of row 1, the second row from the
        // top.
        const Vec2 low = topLeft + Vec2(i % columns, -(i / columns)) * (cell + gap) - Vec2(0, cell.y);
        items[i].room = {low, low + cell};
    }
}

Vec2 GridLayout::Measure(float width) {
    // Rounds up, so 7 items in 3 columns make 3 rows.
    const int columns = Columns(width), rows = (int(items.size()) + columns - 1) / columns;
    return Vec2(columns, rows) * (cell + gap) - gap;
}

}  // namespace tiptoe
