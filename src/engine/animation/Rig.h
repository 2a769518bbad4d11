#pragma once

#include <span>

#include "engine/animation/Channel.h"
#include "engine/describe/Member.h"

namespace tiptoe {

class Object;

/// The channels that a set of clips changes, each found once in the scene. A whole pose is one Vec4 for each slot.
class Rig {
public:
    static constexpr int kMissing = -1;

    /// The slot of a channel below `root`, or kMissing.
    int SlotFor(const Channel& channel, Object& root, bool stepped);

    /// The pose in which the channels were found.
    std::span<const Vec4> Rest() const { return rest; }
    /// False for flags and the like, which have nothing between their values.
    bool CanFade(size_t slot) const { return !slots[slot].stepped; }

    void Write(size_t slot, Vec4 value) const;
    /// Bones are written every time, which undoes what code did to them since. Properties are written only when their
    /// value changes, so code may have its say about them meanwhile.
    void WriteAll(std::span<const Vec4> pose);

private:
    struct Slot {
        Channel::Kind kind;
        bool stepped;
        Ref<Object> object;
        Vec3 restPosition, restScale;
        Quat restRotation;
        Member member;
        Vec4 written;
    };

    std::map<Channel, int> indices;
    std::vector<Slot> slots;
    std::vector<Vec4> rest;
};

}  // namespace tiptoe
