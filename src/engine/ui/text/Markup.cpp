#include "engine/ui/text/Markup.h"

#include "engine/describe/Codec.h"
#include "engine/ui/text/Characters.h"

namespace tiptoe {
namespace {

/// Takes a tag off the front of the text, if one stands there.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    constexpr std::string_view kOpening = "<color=", kClosing = "</color>";
    if (text.starts_with(kClosing)) {
        if (!open.empty()) open.pop_back();
        text.remove_prefix(kClosing.size());
        return true;
    }
    if (!text.starts_with(kOpening)) return false;
    const std::size_t end = text.find('>');
    if (end == text.npos) return false;
    Reader reader = Reader().Trial();
    const std::string value(text.substr(kOpening.size(), end - kOpening.size()));
    const Color color = reader.Read<Color>(Node::MakeText(value));
    if (reader.MistakeCount() > 0) return false;
    open.push_back(color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

void MarkedText::Read(std::string_view text, bool withTags) {
    characters.clear();
    colors.clear();
    std::vector<Color> open;
    while (!text.empty()) {
        if (withTags && TakeTag(text, open)) continue;
        const char32_t character = TakeCharacter(text);
        if (character == U'\r') continue;
        characters += character == U'\t' ? U' ' : character;
        colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
}

}  // namespace tiptoe
