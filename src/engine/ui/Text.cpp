/*
 * Connects a text's fields to the type description, and its size, painting and fit to the
 * TextBlock that does the work. Each of these goes through Block, and padding is taken off before
 * the block sees a width or an area.
 */
#include "engine/ui/Text.h"

namespace tiptoe {

// The member pointers are template arguments, so the two lambdas need no captures.
template <auto group, auto field>
void Text::DescribePart(Type<Text>& type, std::string_view name) {
    using Value = std::remove_reference_t<decltype(std::declval<Text>().*group.*field)>;
    type.Property(
        name, [](Text& self) { return self.*group.*field; },
        [](Text& self, Value value) { Change(self.*group.*field, value); });
}

void Text::Describe(Type<Text>& type) {
    type.Property("text", &Text::GetText, &Text::SetText).Operation("SetText", &Text::SetText);
    type.Property("color", &Text::GetColor, &Text::SetColor).Field("padding", &Text::padding);
    DescribePart<&Text::format, &TextFormat::size>(type, "size");
    DescribePart<&Text::format, &TextFormat::shrink>(type, "shrink");
    DescribePart<&Text::format, &TextFormat::lineSpacing>(type, "lineSpacing");
    DescribePart<&Text::format, &TextFormat::align>(type, "align");
    DescribePart<&Text::format, &TextFormat::wrap>(type, "wrap");
    DescribePart<&Text::format, &TextFormat::tags>(type, "tags");
    DescribePart<&Text::ink, &TextInk::outline>(type, "outline");
    DescribePart<&Text::ink, &TextInk::outlineColor>(type, "outlineColor");
    DescribePart<&Text::ink, &TextInk::shadow>(type, "shadow");
}

TextBlock& Text::Block() {
    // Hands over the current text and format at every use, so setters need not touch the block.
    block.Set(text, format);
    return block;
}

// The block measures within the padding, which is then added back to give the size of the whole
// element.
Vec2 Text::ContentSize(float width) { return Block().Measure(width - padding.Total().x) + padding.Total(); }

void Text::Paint(Painter& painter) { Block().Paint(painter, padding.Inside(Frame().area), ink); }

std::string Text::TextTrouble() { return Block().Trouble(padding.Inside(Frame().area).Size()); }

}  // namespace tiptoe
