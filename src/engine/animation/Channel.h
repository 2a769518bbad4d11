#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>

#include "engine/describe/Reader.h"
#include "engine/math/Math.h"

namespace tiptoe {

/// One thing that a clip can change: "Head", "Hips.move", "Lamp:Light.intensity".
struct Channel {
    /// Turn, Move and Scale are relative to how the object stood when it was first animated.
    enum class Kind { Turn, Move, Scale, Position, Property };

    static Channel Parse(std::string_view text);

    /// The value that leaves the object at rest, if that is the same for every object.
    std::optional<Vec4> Neutral() const;
    auto operator<=>(const Channel&) const = default;

    /// The name of a descendant, a path, or "self".
    std::string object;
    Kind kind = Kind::Turn;
    std::string property;
};

/// Up to four numbers. One that is written alone fills all four.
struct ChannelValue {
    void Read(const Node& node, Reader& reader);

    Vec4 numbers{0};
    bool isFlag = false;
};

/// Values for some channels. Clips share the named ones.
struct Pose {
    static constexpr std::string_view kFolder = "animation/poses";

    /// Reads channels over those of the poses that `pose` names, and flips the result if it says `mirror`.
    void Read(const Node& node, Reader& reader);
    /// Lays a named pose, or a list of them, over this one.
    void Include(const Node& names, Reader& reader);
    /// Left for right: names that end in L and R swap, and so do the directions.
    Pose Mirrored() const;

    std::map<Channel, ChannelValue> values;

private:
    void ReadChannel(std::string_view name, const Node& node, Reader& reader);
};

}  // namespace tiptoe
