/*
 * Turns the text a script uses for an object, component or member into the thing itself, searching
 * the scene afresh on each call. MemberNamed splits its path through Target::Named, which finds
 * the owner by object name or component type, then looks up the rest on that owner. A failed
 * lookup leaves as an exception.
 */
#include "Targets.h"

#include "Failure.h"
#include "engine/scene/Find.h"

namespace tiptoe::playtest {

Object& ObjectNamed(std::string_view path) {
    // "Marker/.." is what that marker stands on.
    if (path.ends_with("/..")) {
        // Each trailing "/.." climbs one level by recursion: "Cup/../.." first resolves "Cup/..",
        // then takes its parent.
        Object* parent = ObjectNamed(path.substr(0, path.size() - 3)).Parent();
        if (!parent) throw Missing("\"{}\" has no parent", path);
        return *parent;
    }
    Object* object = FindObject(path);
    if (!object) object = FindObject(path, true);
    if (object) return *object;
    if (const Object* meant = path.starts_with('/') ? FindObject(path.substr(1), true) : nullptr)
        throw Missing("there is no object \"{}\" at the top of the scene; perhaps \"{}\"", path, meant->Path());
    throw Missing("there is no object \"{}\"", path);
}

Target Target::Named(std::string_view path) {
    if (const size_t colon = path.rfind(':'); colon != path.npos) {
        // The last colon splits, so an object's name may hold one but the rest can't. The rest is
        // a view into the caller's text, which must outlive the Target.
        return {nullptr, &ObjectNamed(path.substr(0, colon)), path.substr(colon + 1)};
    }
    if (path.find('.') == path.npos) throw Failure("expected Type.member or Object:member, found \"{}\"", path);

    // The name of a type may hold a dot itself.
    for (size_t dot = path.find('.'); dot != path.npos; dot = path.find('.', dot + 1)) {
        // For "A.B.speed" this tries the type "A", then "A.B" with "speed" left over; the shortest
        // prefix that has components wins.
        const List<Component*> all = FindAllOfType(path.substr(0, dot));
        if (all.empty()) continue;
        const auto active = std::ranges::find_if(all, [](Component* one) { return one->Owner().IsActive(); });
        Component* component = active == all.end() ? all.front() : *active;
        return {component, &component->Owner(), path.substr(dot + 1)};
    }
    throw Missing("there is no component of the type \"{}\"", path.substr(0, path.find('.')));
}

Member MemberNamed(std::string_view path) {
    const Target target = Target::Named(path);
    const Member member =
        target.component ? Member::Find(*target.component, target.rest) : Member::Find(*target.object, target.rest);
    if (!member) throw Missing("{} has nothing called \"{}\"", target.object->Path(), target.rest);
    return member;
}

}  // namespace tiptoe::playtest
