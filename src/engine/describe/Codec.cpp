/*
 * Reads and prints the kinds of value that need no template, and holds the shared helpers that the
 * templates in Codec.h call. A reader checks the node's form, reports a misfit through
 * Reader::Expected and returns. Colours and curves are built on the simpler readers for numbers
 * and lists.
 */
#include "engine/describe/Codec.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/assets/Content.h"
#include "engine/describe/Type.h"

namespace tiptoe {
namespace {

// "#ff8000" gives the bits ff8000, which become ff8000ff once the opaque alpha is added, and so
// the channels 1, 0.502, 0 and 1.
std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so "#12x456" ends early and is
    // refused. Eight digits just fill the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

bool detail::ReadNumber(const Node& node, Reader& reader, bool whole, double min, double max, double& number) {
    const std::optional<double> parsed = ParseNumber(node.Text());
    // 3.0 passes as whole, 2.5 does not.
    if (!parsed || (whole && *parsed != std::floor(*parsed))) {
        reader.Expected(node, whole ? "a whole number" : "a number");
        return false;
    }
    if (*parsed < min || *parsed > max) {
        reader.Expected(node, fmt::format("a number from {} to {}", min, max));
        return false;
    }
    // Set only after the range check, because callers cast it to a narrower type.
    number = *parsed;
    return true;
}

std::string detail::PrintNumber(double number, bool single) {
    // Narrowing first gives the short form: 0.1f prints as 0.1, but as a double it would be
    // 0.10000000149011612.
    return single ? fmt::format("{}", static_cast<float>(number)) : fmt::format("{}", number);
}

void detail::ReadFloats(const Node& node, Reader& reader, std::span<float> floats) {
    // A single number passes whatever the count, and the loop then gives it to each float.
    if (!ParseNumber(node.Text()) && node.Items().size() != floats.size()) {
        return reader.Expected(node, fmt::format("a list of {} numbers", floats.size()));
    }
    for (size_t i = 0; i < floats.size(); ++i) reader.Read(node.IsList() ? node.Items()[i] : node, floats[i]);
}

std::string detail::PrintFloats(std::span<const float> floats) { return fmt::format("[{}]", fmt::join(floats, ", ")); }

// On success index is the enumerator's value. On failure it is left at names.size(), so use it
// only when this returns true. Unnamed gaps are skipped, or an empty text would match one.
bool detail::ReadEnum(const Node& node, Reader& reader, std::span<const std::string_view> names, int& index) {
    std::vector<std::string_view> known;
    for (index = 0; index < std::ssize(names); ++index) {
        if (names[index].empty()) continue;
        if (names[index] == node.Text()) return true;
        known.push_back(names[index]);
    }
    reader.Expected(node, fmt::format("one of {}", fmt::join(known, ", ")));
    return false;
}

void Codec<bool>::Read(bool& value, const Node& node, Reader& reader) {
    if (node.Text() != "true" && node.Text() != "false") return reader.Expected(node, "true or false");
    value = node.Text() == "true";
}

std::string Codec<bool>::Print(const bool& value) { return value ? "true" : "false"; }

void Codec<std::string>::Read(std::string& value, const Node& node, Reader& reader) {
    // Null counts as an empty text, since a null node holds none.
    if (!node.IsText() && !node.IsNull()) return reader.Expected(node, "a text");
    value = node.Text();
}

std::string Codec<std::string>::Print(const std::string& value) { return value; }

void Codec<Quat>::Read(Quat& value, const Node& node, Reader& reader) { value = Euler(reader.Read<Vec3>(node)); }

std::string Codec<Quat>::Print(const Quat& value) { return Codec<Vec3>::Print(EulerAngles(value)); }

void Codec<Color>::Read(Color& value, const Node& node, Reader& reader) {
    // A name stands for hex text only: the list branch below looks at the node itself, not at the
    // entry found in the project's colours.
    const Node* named = Content::Yaml("project.yaml")["colors"].Find(node.Text());
    if (const auto parsed = ParseHexColor((named ? *named : node).Text())) {
        value = *parsed;
    } else if (const size_t count = node.Items().size(); count == 3 || count == 4) {
        // Alpha starts at 1, so a list of three gives an opaque colour.
        std::array<float, 4> channels{1, 1, 1, 1};
        detail::ReadFloats(node, reader, std::span(channels).first(count));
        value = {channels[0], channels[1], channels[2], channels[3]};
    } else {
        reader.Expected(node, "a colour: \"#rrggbb\" in quotes, [r, g, b] or a name from project.yaml");
    }
}

std::string Codec<Color>::Print(const Color& value) { return Codec<Vec4>::Print({value.r, value.g, value.b, value.a}); }

void Codec<Curve>::Read(Curve& value, const Node& node, Reader& reader) {
    // One number becomes a single key at time 0. Keys may share a time, because equal neighbours
    // still count as sorted.
    auto keys = node.IsText() ? std::vector{Vec2(0, reader.Read<float>(node))} : reader.Read<std::vector<Vec2>>(node);
    if (!std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; }))
        return reader.Expected(node, "keys in order of time");
    value = Curve(std::move(keys));
}

std::string Codec<Curve>::Print(const Curve& value) { return Codec<std::vector<Vec2>>::Print(value.Keys()); }

void Codec<Node>::Read(Node& value, const Node& node, Reader&) { value = node; }

std::string Codec<Node>::Print(const Node& value) { return value.Summary(); }

// These match the extern declarations at the end of Codec.h. A type listed there but not here
// would fail to link.
template const ValueType& ValueTypeOf<bool>();
template const ValueType& ValueTypeOf<int>();
template const ValueType& ValueTypeOf<float>();
template const ValueType& ValueTypeOf<std::string>();
template const ValueType& ValueTypeOf<Vec2>();
template const ValueType& ValueTypeOf<Vec3>();
template const ValueType& ValueTypeOf<Color>();

}  // namespace tiptoe
