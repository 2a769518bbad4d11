/*
 * Declares the text element: what it says, how it is set and the ink it is painted with. Setters
 * change only these fields, and the TextBlock catches up when something next measures, paints or
 * checks the text.
 */
#pragma once

#include "engine/ui/UiElement.h"
#include "engine/ui/text/TextBlock.h"

namespace tiptoe {

/// Text in its object's rectangle. It wraps, and shrinks when it does not fit.
class Text : public UiElement {
public:
    static void Describe(Type<Text>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText) { Change(text, newText); }
    Color GetColor() const { return ink.color; }
    // Assigned directly, unlike the setters that go through Change: colour is part of the ink,
    // which measuring never uses.
    void SetColor(Color color) { ink.color = color; }
    const TextFormat& Format() const { return format; }
    void SetFormat(const TextFormat& newFormat) { Change(format, newFormat); }
    void SetFontSize(float size) { Change(format.size, size); }
    /// In hundredths of the font size, added between lines.
    void SetLineSpacing(float spacing) { Change(format.lineSpacing, spacing); }
    void SetPadding(Insets insets) { Change(padding, insets); }

    Vec2 ContentSize(float width) override;
    void Paint(Painter& painter) override;
    std::string TextTrouble() override;
    std::string_view ShownText() const override { return text; }
    // Needs the arranged frame, as Paint does, and takes off the same padding.
    Area TextArea() override { return Block().InkArea(padding.Inside(Frame().area)); }

private:
    template <auto group, auto field>
    static void DescribePart(Type<Text>& type, std::string_view name);
    TextBlock& Block();

    std::string text;
    TextFormat format;
    TextInk ink;
    Insets padding;
    // Holds whatever it was last given, so reach it through Block() and not directly.
    TextBlock block;
};

}  // namespace tiptoe
