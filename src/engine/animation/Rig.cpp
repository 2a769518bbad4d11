/*
 * Finds the object or property behind each channel once, remembers how it stood, and writes values
 * relative to that. `slots` and `rest` grow together, so one index serves both and any pose laid
 * out for this rig.
 */
#include "engine/animation/Rig.h"

#include "engine/scene/Component.h"

namespace tiptoe {
namespace {

Object* FindPart(Object& root, std::string_view name) {
    if (name == "self") return &root;
    // A bare name is sought at any depth, a name with a slash as a path from `root`.
    return name.find('/') == name.npos ? root.FindDescendant(name) : root.FindChild(name);
}

}  // namespace

int Rig::SlotFor(const Channel& channel, Object& root, bool stepped) {
    // A known channel keeps its first rest values; taking them again while a clip plays would make
    // the moved pose the new rest.
    if (const auto known = indices.find(channel); known != indices.end()) return known->second;
    Object* object = FindPart(root, channel.object);
    if (!object) return kMissing;

    Member member;
    // A position starts from where the object is; for a property the member's own numbers are read
    // over this.
    Vec4 value = channel.Neutral().value_or(Vec4(object->LocalPosition(), 0));
    if (channel.kind == Channel::Kind::Property) {
        member = Member::Find(*object, channel.property);
        if (!member || member.Channels() == 0) return kMissing;
        member.GetFloats(&value.x);
    }
    // `written` starts at the rest value, so WriteAll() leaves a property alone until the pose
    // differs from it.
    slots.push_back({channel.kind, stepped, object, object->LocalPosition(), object->LocalScale(),
                     object->LocalRotation(), member, value});
    rest.push_back(value);
    return indices[channel] = static_cast<int>(slots.size()) - 1;
}

// `index` must be a real slot, never kMissing. `written` is not updated here.
void Rig::Write(size_t index, Vec4 value) const {
    const Slot& slot = slots[index];
    Object* object = slot.object.Get();
    if (!object) return;

    // What stays as it is must not count as moved.
    const auto change = [object](auto wanted, auto present, auto set) {
        if (wanted != present) (object->*set)(wanted);
    };
    const Vec3 vector(value);
    switch (slot.kind) {
        case Channel::Kind::Turn:
            // A zero turn takes the rest rotation itself, so an object already there compares
            // equal and is not set.
            return change(vector == Vec3(0) ? slot.restRotation : slot.restRotation * Euler(vector),
                          object->LocalRotation(), &Object::SetLocalRotation);
        case Channel::Kind::Move:
            return change(slot.restPosition + vector, object->LocalPosition(), &Object::SetLocalPosition);
        case Channel::Kind::Position: return change(vector, object->LocalPosition(), &Object::SetLocalPosition);
        // A rest scale of 2 with a value of 1.5 gives 3.
        case Channel::Kind::Scale: return change(slot.restScale * vector, object->LocalScale(), &Object::SetLocalScale);
        case Channel::Kind::Property: return slot.member.SetFloats(&value.x);
    }
}

void Rig::WriteAll(std::span<const Vec4> pose) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].kind == Channel::Kind::Property && slots[i].written == pose[i]) continue;
        slots[i].written = pose[i];
        Write(i, pose[i]);
    }
}

}  // namespace tiptoe
