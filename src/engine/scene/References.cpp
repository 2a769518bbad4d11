/*
 * Resolves the references that content writes as text or as a prefab into objects or components.
 * ReadReference splits off an optional type name and makes a picker, which decides what on a given
 * object satisfies the field. ResolvePath runs a PathSearch with it and accepts the result only
 * when there is exactly one match. None or several are reported to the reader as a mistake, worded
 * by how far the search came, and give null.
 */
#include "engine/scene/References.h"

#include "engine/scene/Prefabs.h"
#include "engine/scene/World.h"

namespace tiptoe {
namespace {

/// Gathers the matches of one path, keeping only the least deep.
class PathSearch {
public:
    // The picker is held by reference and the steps are views, so the picker and the path's text
    // must outlive the search.
    PathSearch(std::string_view path, const Picker& pick) : steps(Split(path, '/')), pick(pick) {}

    void From(Object* self) {
        // A leading slash leaves an empty first step: "/House/Stove" becomes "", "House", "Stove".
        if (steps.front().empty()) return FromRoots();
        if (steps.front() == "." || steps.front() == "..") return Follow(self, 0, 0);

        const Object* searched = nullptr;
        // Widens the search one ancestor at a time and stops at the first scope with a match, so
        // near objects win over far ones. `searched` is the subtree already covered, which the
        // next round skips.
        for (Object* scope = self; scope; searched = scope, scope = scope->Parent()) {
            // A prefab instance also answers to its prefab's name after being renamed. One that
            // still bears the name is left to Descend, or it would be matched twice.
            if (scope->Name() != steps.front() && scope->IsInstanceOf(steps.front())) Follow(scope, 1, 0);
            Descend(*scope, searched, 0);
            if (!matches.empty()) return;
        }
        // For a template the search ends at its own top object and does not go on to the roots of
        // the world.
        if (self && self->IsTemplate()) return;
        for (Object* root : PerRun<World>().Roots()) {
            if (root != searched) Descend(*root, nullptr, 0);
        }
    }

    struct Match {
        Object* object;
        Tracked* picked;
    };
    std::vector<Match> matches;
    /// The path led to some object, but perhaps not to one that has what is wanted.
    bool reachedAnObject = false;

private:
    void FromRoots() {
        for (Object* root : PerRun<World>().Roots()) {
            // Step 1 names the root, and Follow goes on from step 2. The `min` keeps the index in
            // range when the path is a single empty step.
            if (root->Name() == steps[std::min<size_t>(1, steps.size() - 1)]) Follow(root, 2, 0);
        }
    }

    void Descend(Object& object, const Object* skipped, int depth) {
        // Something deeper than the best match cannot win, but equal depth is still visited so
        // that an ambiguity shows.
        if (&object == skipped || depth > bestDepth) return;
        // The depth that counts is that of the object matching the first step, not of the one at
        // the path's end.
        if (object.Name() == steps.front()) Follow(&object, 1, depth);
        for (Object* child : object.Children()) Descend(*child, skipped, depth + 1);
    }

    void Follow(Object* object, size_t step, int depth) {
        if (!object || object->IsDoomed()) return;
        if (step >= steps.size()) return Offer(*object, depth);
        if (steps[step] == ".") return Follow(object, step + 1, depth);
        if (steps[step] == "..") return Follow(object->Parent(), step + 1, depth);
        for (Object* child : object->Children()) {
            if (child->Name() == steps[step]) Follow(child, step + 1, depth);
        }
    }

    void Offer(Object& object, int depth) {
        reachedAnObject = true;
        Tracked* picked = pick(object);
        if (!picked) return;
        // A match at depth 1 discards those found at depth 3; a second one at depth 1 is kept
        // beside it, which makes the path ambiguous.
        if (depth < std::exchange(bestDepth, depth)) matches.clear();
        matches.push_back({&object, picked});
    }

    std::vector<std::string_view> steps;
    const Picker& pick;
    int bestDepth = std::numeric_limits<int>::max();
};

/// What a path leads to from the top of the scene, at any depth, if that is one object.
const Object* OnlyMatch(std::string_view path, const Picker& pick) {
    PathSearch search(path, pick);
    // Without a starting object the search goes straight to the roots.
    search.From(nullptr);
    return search.matches.size() == 1 ? search.matches.front().object : nullptr;
}

}  // namespace

Tracked* ResolvePath(std::string_view path, std::string_view wanted, const Picker& pick, const Node& node,
                     Reader& reader) {
    // Text such as ":AudioSource" leaves an empty path, which stands for the reader's own object.
    PathSearch search(path.empty() ? "." : path, pick);
    search.From(reader.Self());
    const auto& matches = search.matches;
    if (matches.size() == 1) return matches.front().picked;

    if (!matches.empty()) {
        reader.Mistake(
            node, fmt::format("\"{}\" could be {} or {}", path, matches[0].object->Path(), matches[1].object->Path()));
    } else if (search.reachedAnObject) {
        reader.Mistake(node, fmt::format("expected a {} on \"{}\"", wanted, path));
    } else if (const Object* meant = path.starts_with('/') ? OnlyMatch(path.substr(1), pick) : nullptr) {
        // A file that is included below another object does not lie at the top of the scene.
        reader.Mistake(node, fmt::format("no object \"{}\" at the top of the scene; expected a {}, perhaps \"{}\"",
                                         path, wanted, meant->Path()));
    } else {
        reader.Mistake(node, fmt::format("no object \"{}\"; expected a {}", path, wanted));
    }
    return nullptr;
}

Tracked* detail::ReadReference(const Node& node, Reader& reader, const std::type_info& wanted,
                               bool (*accepts)(Tracked*)) {
    if (node.IsNull() || node.Text() == "none") return nullptr;
    const std::string_view text = node.Text();
    // "Kitchen/Stove:AudioSource#2" splits into the path "Kitchen/Stove" and the type
    // "AudioSource#2". Without a colon the whole text is the path.
    const size_t colon = text.rfind(':');
    const std::string_view typeName = colon == text.npos ? "" : text.substr(colon + 1);

    const Picker pick = [&](Object& object) -> Tracked* {
        if (!typeName.empty()) {
            Component* named = object.GetByName(typeName);
            // A type named in the text is binding: no other component is tried when it does not
            // fit.
            return accepts(named) ? named : nullptr;
        }
        // The object itself is preferred, then its components in the order they were attached.
        if (accepts(&object)) return &object;
        for (const auto& component : object.Components()) {
            if (accepts(component.get())) return component.get();
        }
        return nullptr;
    };
    if (node.IsText()) return ResolvePath(text.substr(0, colon), NameOfType(wanted), pick, node, reader);

    Object* prefab = Prefabs::Template(node["prefab"].Text());
    Tracked* picked = prefab ? pick(*prefab) : nullptr;
    if (!picked) reader.Expected(node, fmt::format("a path or {{prefab: Name}} with a {}", NameOfType(wanted)));
    return picked;
}

std::string detail::PrintReference(Tracked* target) {
    if (const auto* component = dynamic_cast<Component*>(target)) return component->Owner().Name();
    if (const auto* object = dynamic_cast<Object*>(target)) return object->Name();
    return target ? NameOfType(typeid(*target)) : "none";
}

void* detail::OpenReference(Tracked* target, const TypeInfo** type) {
    auto* component = dynamic_cast<Component*>(target);
    *type = component ? &component->GetType() : &TypeOf<Object>();
    // The result loses its static type, so the pointer must match the one reported in `type`;
    // hence the cast to Object before it becomes void. A null target gives null with the type of
    // Object.
    return component ? component->Address() : dynamic_cast<Object*>(target);
}

}  // namespace tiptoe
