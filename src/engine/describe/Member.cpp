/*
 * Follows a dotted path to a value and then reads or writes it without knowing its C++ type. Find
 * picks the starting point, Enter looks up a field by name and Follow takes the steps after it;
 * the two call each other until the path is used up, and a step that fits nothing gives an empty
 * Member. Plain fields are reached by address. Properties go through a copy, which Fetch fills and
 * Store hands to the setter.
 */
#include "engine/describe/Member.h"

#include "engine/scene/Component.h"

namespace tiptoe {
namespace {

// The size of the scratch arrays below, and so the most channels a ValueType may have.
constexpr int kMostChannels = 4;

// Both spellings give the same place: "z" and "b" are 2. Anything else gives -1.
int ChannelNamed(std::string_view step) {
    for (const std::string_view letters : {"xyzw", "rgba"}) {
        if (step.size() == 1 && letters.find(step[0]) != letters.npos) return static_cast<int>(letters.find(step[0]));
    }
    return -1;
}

}  // namespace

Member Member::Find(Component& component, std::string_view path) {
    return Enter(component, component.Address(), component.GetType(), Split(path, '.'));
}

Member Member::Find(Object& object, std::string_view path) {
    // A type's name may itself hold a dot.
    for (size_t dot = path.find('.'); dot != path.npos; dot = path.find('.', dot + 1)) {
        // Components come before the object's own properties, and the shortest name that fits
        // wins: "A.B.x" tries "A", then "A.B".
        if (Component* component = object.GetByName(path.substr(0, dot))) return Find(*component, path.substr(dot + 1));
    }
    if (path.starts_with("Object.")) path.remove_prefix(path.find('.') + 1);
    return Enter(object, &object, TypeOf<Object>(), Split(path, '.'));
}

Member Member::Enter(Tracked& owner, void* address, const TypeInfo& info, Steps steps) {
    const FieldInfo* field = info.FindField(steps.front());
    if (!field) return {};

    Member member;
    member.owner = owner;
    member.type = field->type;
    member.value = field->In(address);
    if (field->IsProperty()) {
        member.property = field;
        // For a property, In gives what the getter and setter are called on. It must be saved
        // before value is turned to the copy.
        member.propertyOwner = member.value;
        member.copy = field->type->make();
        member.value = member.copy.get();
    }
    return member.Follow(steps.subspan(1));
}

Member Member::Follow(Steps steps) const {
    if (steps.empty()) return *this;
    const std::string_view step = steps.front();
    Member next = *this;

    if (type->channels > 1) {
        next.channel = ChannelNamed(step);
        // A channel has to end the path. "w" on a Vec3 is channel 3 of 3 and is refused.
        return steps.size() == 1 && next.channel >= 0 && next.channel < type->channels ? next : Member();
    }
    if (type->target) {
        // The reference is followed now, not at each use, so the member stays with this target if
        // the reference changes later. The target also becomes the owner. The step is still
        // unused, as it names a field of the target.
        const TypeInfo* info = nullptr;
        void* target = type->target(Fetch(), &info);
        // Objects and components both begin with their Tracked.
        return target ? Enter(*static_cast<Tracked*>(target), target, *info, steps) : Member();
    }
    // A record from a property is not entered: its fields would point into the copy, and writing
    // them would not call the setter.
    if (type->record && !property) return Enter(*owner, value, type->record(), steps);
    if (!type->element) return {};

    const size_t size = type->size(Fetch());
    if (step == "count") {
        // Cleared so that no property remains, or Fetch would run its getter over the int. The
        // count is the size at this moment and does not follow the list.
        next = {};
        next.owner = owner;
        next.type = &ValueTypeOf<int>();
        next.copy = std::make_shared<int>(static_cast<int>(size));
        next.value = next.copy.get();
        return next.Follow(steps.subspan(1));
    }
    const auto index = ParseNumber(step);
    // Compared as doubles before the cast, so a negative or huge index cannot wrap into range.
    if (property || !index || *index < 0 || *index >= static_cast<double>(size)) return {};
    next.type = &type->element();
    next.value = type->at(value, static_cast<size_t>(*index));
    return next.Follow(steps.subspan(1));
}

void* Member::Fetch() const {
    if (property) property->get(propertyOwner, value);
    return value;
}

void Member::Store() const {
    // Without a setter the change stays in the copy.
    if (property && property->set) property->set(propertyOwner, value);
}

void Member::GetFloats(float* out) const {
    if (!*this || !type->channels) return;
    float all[kMostChannels];
    type->toFloats(Fetch(), all);
    // A channel of -1 means the whole value, copied from 0. For "color.a" just all[3] is copied.
    std::copy_n(all + std::max(channel, 0), Channels(), out);
}

void Member::SetFloats(const float* in) const {
    if (!*this || !type->channels) return;
    float all[kMostChannels];
    // One channel is written by reading all, replacing one and writing all back, so the others
    // keep their present values. A whole value needs no reading first.
    if (channel >= 0) {
        type->toFloats(Fetch(), all);
        all[channel] = *in;
    }
    type->fromFloats(value, channel >= 0 ? all : in);
    Store();
}

std::string Member::Print() const {
    if (!*this) return "missing";
    if (channel < 0) return type->print(Fetch());
    float number = 0;
    GetFloats(&number);
    return Codec<float>::Print(number);
}

void Member::Read(const Node& node, Reader& reader) const {
    if (!*this) return;
    // Reported here because Store would drop the change in silence.
    if (property && !property->set) return reader.Mistake(node, "\"" + property->name + "\" is read-only");
    if (channel >= 0) {
        const float number = reader.Read<float>(node);
        return SetFloats(&number);
    }
    // Fetch first, so that whatever the node leaves out keeps the property's present value and not
    // that of an older copy.
    type->read(Fetch(), node, reader);
    Store();
}

}  // namespace tiptoe
