#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"

namespace tiptoe {

/// The labels asked for in this frame.
class Labels {
public:
    struct Label {
        Area area;
        std::string text;
        Ui::LabelStyle style;
    };

    void Add(const Area& area, std::string_view text, const Ui::LabelStyle& style);
    std::span<const Label> Current() const;

private:
    std::vector<Label> labels;  ///< Kept beyond `count`, so that their texts' memory is used again.
    std::size_t count = 0;
    std::uint64_t frame = 0;
};

}  // namespace tiptoe
