/*
 * Separates a text from its colour tags and writes such tags. Read goes through the text from the
 * front, keeping a stack of open colours, and stores beside each character the innermost one.
 * InColor does the reverse and escapes "<", so that its text comes back from Read as characters
 * and not as tags.
 */
#include "engine/ui/text/Markup.h"

#include "engine/describe/Codec.h"
#include "engine/ui/text/Characters.h"

namespace tiptoe {
namespace {

/// Stands for a "<" that begins no tag.
constexpr std::string_view kLessThan = "<lt>";

/// Takes a tag off the front of the text, if one stands there.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    constexpr std::string_view kOpening = "<color=", kClosing = "</color>";
    if (text.starts_with(kClosing)) {
        // A closing tag with nothing open is still taken out of the text.
        if (!open.empty()) open.pop_back();
        text.remove_prefix(kClosing.size());
        return true;
    }
    if (!text.starts_with(kOpening)) return false;
    const std::size_t end = text.find('>');
    if (end == text.npos) return false;
    Reader reader = Reader().Trial();
    std::string_view value = text.substr(kOpening.size(), end - kOpening.size());
    // The colour may stand in quotes: <color="green">.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const Color color = reader.Read<Color>(Node::MakeText(std::string(value)));
    // A value that is no colour leaves the text untouched, so Read keeps the tag as plain
    // characters.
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
        const bool escaped = withTags && text.starts_with(kLessThan);
        // For an escaped "<" this takes the bracket itself, and the next line drops the "lt>"
        // behind it.
        const char32_t character = TakeCharacter(text);
        if (escaped) text.remove_prefix(kLessThan.size() - 1);
        // Windows line ends, "\r\n", become a single line break.
        if (character == U'\r') continue;
        characters += character == U'\t' ? U' ' : character;
        // Grows in step with `characters`, since both are looked up by the same index.
        colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
    }
}

std::string InColor(std::string_view text, Color color) {
    // Alpha is not written. A channel of 0.2 becomes 51, or 33 in hexadecimal.
    const glm::ivec3 bytes(glm::round(glm::clamp(Vec3(color.r, color.g, color.b), 0.f, 1.f) * 255.f));
    std::string marked = fmt::format("<color=#{:02X}{:02X}{:02X}>", bytes.x, bytes.y, bytes.z);
    // Going byte by byte is enough, as no byte of a longer UTF-8 character equals "<".
    for (const char& character : text) marked += character == '<' ? kLessThan : std::string_view(&character, 1);
    return marked + "</color>";
}

}  // namespace tiptoe
