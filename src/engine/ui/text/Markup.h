#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace tiptoe {

/// A text with its tags taken out.
struct MarkedText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;  ///< For each character, what the tags around it ask for.

    /// Knows `<color=#RRGGBB>`, `<color=name>` and `</color>`, which nest. Anything else is kept as written.
    void Read(std::string_view text, bool withTags);
};

/// Markup that shows the text in a colour and just as it is, even if it looks like tags.
std::string InColor(std::string_view text, Color color);

}  // namespace tiptoe
