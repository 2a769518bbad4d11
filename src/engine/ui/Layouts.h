#pragma once

#include <span>
#include <vector>

#include "engine/ui/UiElement.h"

namespace tiptoe {

/// Gives each active child a room of its own, in their order.
class Layout : public UiElement {
public:
    struct Slot {
        Object* child;
        Area room;
    };

    static void Describe(Type<Layout>& type);

    /// A slot for every active child; a free one gets the whole area.
    std::span<const Slot> Share(const Area& area);
    Align Alignment() const { return align; }
    void SetSpacing(float newGap, Insets newPadding);
    Vec2 ContentSize(float width) final;

protected:
    /// Fills in the rooms of `items` within the area.
    virtual void Pack(const Area& area) = 0;
    virtual Vec2 Measure(float width) = 0;

    std::vector<Slot> items;
    float gap = 12;
    Align align = Align::Centre;

private:
    void Collect();

    std::vector<Slot> slots;
    Insets padding;
};

/// Children side by side. Those that stretch share the rest of the width evenly.
class RowLayout : public Layout {
public:
    static void Describe(Type<RowLayout>& type) { type.Base<Layout>(); }

private:
    void Pack(const Area& area) override;
    Vec2 Measure(float width) override;
};

/// Children from top to bottom. Those that stretch get the height of what they hold and a share of the rest.
class ColumnLayout : public Layout {
public:
    static void Describe(Type<ColumnLayout>& type) { type.Base<Layout>(); }

private:
    void Pack(const Area& area) override;
    Vec2 Measure(float width) override;
};

/// Children in cells of one size, row by row, as many to a row as fit.
class GridLayout : public Layout {
public:
    static void Describe(Type<GridLayout>& type) { type.Base<Layout>().Field("cell", &GridLayout::cell); }

private:
    void Pack(const Area& area) override;
    Vec2 Measure(float width) override;
    int Columns(float width) const;

    Vec2 cell{100};
};

}  // namespace tiptoe
