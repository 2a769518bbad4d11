/*
 * Turns written channel names and values into typed ones and gathers them into poses. A pose is
 * built in layers: named poses first, then its own channels over them, then the optional mirroring
 * of the whole. Later values replace earlier ones for the same channel, so the order of these
 * steps decides the result.
 */
#include "engine/animation/Channel.h"

#include "engine/assets/Asset.h"

namespace tiptoe {
namespace {

/// Stands for R with the value as written, and for L with its mirror image.
constexpr char kBothSides = '*';

Channel OtherSide(Channel channel) {
    // The last letter alone decides: "HandL" becomes "HandR", while "Head" stays as it is.
    if (channel.object.ends_with('L') || channel.object.ends_with('R')) {
        channel.object.back() = channel.object.back() == 'L' ? 'R' : 'L';
    }
    return channel;
}

// Mirrors across the plane x = 0: a turn of (10, 20, 30) becomes (10, -20, -30), and a move loses
// only the sign of its x. Scales and properties have no side and pass unchanged.
ChannelValue Reflected(ChannelValue value, Channel::Kind kind) {
    if (kind == Channel::Kind::Turn) value.numbers *= Vec4(1, -1, -1, 1);
    if (kind == Channel::Kind::Move || kind == Channel::Kind::Position) value.numbers.x *= -1;
    return value;
}

}  // namespace

Channel Channel::Parse(std::string_view text) {
    // Splits at the first separator, so "Lamp:Light.intensity" gives the object "Lamp" and the
    // property "Light.intensity". A name without a separator is a turn.
    const size_t split = text.find_first_of(".:");
    std::string object(text.substr(0, split));
    if (split == text.npos) return {std::move(object), Kind::Turn};

    const std::string_view rest = text.substr(split + 1);
    if (rest == "move") return {std::move(object), Kind::Move};
    if (rest == "scale") return {std::move(object), Kind::Scale};
    if (rest == "position") return {std::move(object), Kind::Position};
    return {std::move(object), Kind::Property, std::string(rest)};
}

std::optional<Vec4> Channel::Neutral() const {
    if (kind == Kind::Turn || kind == Kind::Move) return Vec4(0);
    if (kind == Kind::Scale) return Vec4(1);
    // Where an object is placed, or what a property holds at rest, differs from object to object.
    return std::nullopt;
}

void ChannelValue::Read(const Node& node, Reader& reader) {
    if (node.IsList()) {
        const auto& items = node.Items();
        if (items.size() < 2 || items.size() > 4) return reader.Expected(node, "two to four numbers");
        // Fills what a short list leaves out: [10, 20] becomes (10, 20, 0, 1).
        numbers = {0, 0, 0, 1};
        for (size_t i = 0; i < items.size(); ++i) reader.Read(items[i], numbers[static_cast<int>(i)]);
    } else if (node.Text().starts_with('#')) {
        const auto color = reader.Read<Color>(node);
        numbers = {color.r, color.g, color.b, color.a};
    } else {
        // The mark makes the track stepped later on; true is stored as four ones, false as four
        // zeros.
        isFlag = node.Text() == "true" || node.Text() == "false";
        numbers = Vec4(isFlag ? static_cast<float>(node.Text() == "true") : reader.Read<float>(node));
    }
}

void Pose::Read(const Node& node, Reader& reader) {
    if (node.IsText() || node.IsList()) return Include(node, reader);
    Include(node["pose"], reader);
    for (const auto& [name, value] : node.Entries()) {
        if (name != "pose" && name != "mirror") ReadChannel(name, value, reader);
    }
    // Comes last, so included poses are flipped along with the channels written here.
    if (const Node* mirror = node.Find("mirror"); mirror && reader.Read<bool>(*mirror)) *this = Mirrored();
}

void Pose::Include(const Node& names, Reader& reader) {
    if (names.IsList()) {
        for (const Node& name : names.Items()) Include(name, reader);
    } else if (const auto pose = reader.Read<Asset<Pose>>(names)) {
        for (const auto& [channel, value] : pose->values) values[channel] = value;
    }
}

Pose Pose::Mirrored() const {
    // Built apart, because swapping in place would overwrite a side before it was read.
    Pose image;
    for (const auto& [channel, value] : values) image.values[OtherSide(channel)] = Reflected(value, channel.kind);
    return image;
}

void Pose::ReadChannel(std::string_view name, const Node& node, Reader& reader) {
    Channel channel = Channel::Parse(name);
    const auto value = reader.Read<ChannelValue>(node);
    if (channel.object.ends_with(kBothSides)) {
        // "Arm*" with (10, 20, 30) stores (10, -20, -30) for "ArmL" here, then the value as
        // written for "ArmR" below.
        channel.object.back() = 'R';
        values[OtherSide(channel)] = Reflected(value, channel.kind);
    }
    values[channel] = value;
}

}  // namespace tiptoe
