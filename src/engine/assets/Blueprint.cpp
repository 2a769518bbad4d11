/*
 * Expands scene files and prefabs into trees of blueprints. Parameters are filled in first, then a
 * node becomes an object, starting from its prefab if it names one, and the node's own changes are
 * laid over that. Files and prefabs call for one another through the same recursive methods, which
 * share a stack of the names being expanded to catch cycles. Mistakes are reported and the part
 * concerned is skipped, so the rest still expands.
 */
#include "engine/assets/Blueprint.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/assets/Parameters.h"

namespace tiptoe {
namespace {

/// The nearest object of that name below.
Blueprint* FindBelow(const Blueprint& top, std::string_view name) {
    // Searches breadth first and leaves out the top itself. Among objects of the same name, one on
    // a higher level wins over one deeper down, and on one level the earlier in the queue wins.
    std::vector<const Blueprint*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children) {
            if (child->Name() == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

class Expander {
public:
    /// A file is a list of objects, or a map of `params` and `objects`.
    void AppendFile(const Node& name, const Node& given, Blueprints& objects) {
        const std::string path = ScenePath(name.Text());
        if (!Content::Exists(path)) return reader.Expected(name, "a file in content/scenes, without its ending");
        if (!Enter(name, path)) return;
        const Node file = Content::Yaml(path);
        if (file.IsNull() && !file.Where().file) {
            ReportMistake({std::make_shared<const std::string>("content/" + path), 1},
                          "an empty scene file; expected a list of objects, such as []");
        }
        const Node& list = file.Find("objects") ? file["objects"] : file;
        // Parameters are filled in before the objects are built, so the `with` of a nested include
        // already holds this file's values.
        AppendObjects(Substitute(list, BindParameters(file["params"], given)), objects);
        // A name stays open only while its contents expand. The same file may thus be included
        // twice side by side, but not inside itself.
        open.pop_back();
    }

    std::shared_ptr<Blueprint> FromPrefab(const Node& name, const Node& given) {
        const auto& prefabs = Content::Entries(kPrefabFolder);
        const auto prefab = prefabs.find(name.Text());
        if (prefab == prefabs.end()) reader.Expected(name, "the name of a prefab");
        if (prefab == prefabs.end() || !Enter(name, prefab->first)) return nullptr;

        // These two keys belong to the prefab as an entry and must not reach the object's
        // description.
        const Node body = prefab->second.Without("params").Without("resource");
        auto object = FromNode(Substitute(body, BindParameters(prefab->second["params"], given)));
        open.pop_back();
        // Added after the body is expanded, so a prefab that this one builds on comes earlier. If
        // Guard builds on Person the list is Person, Guard, and Name falls back on the last.
        if (object) object->prefabs.push_back(prefab->first);
        return object;
    }

private:
    bool Enter(const Node& use, const std::string& name) {
        // On a cycle nothing is pushed, so a caller that gets false must return without popping.
        if (std::ranges::find(open, name) != open.end()) {
            reader.Mistake(use, fmt::format("a cycle: {} > {}", fmt::join(open, " > "), name));
            return false;
        }
        open.push_back(name);
        return true;
    }

    void AppendObjects(const Node& list, Blueprints& objects) {
        if (!list.IsList() && !list.IsNull()) reader.Expected(list, "a list of objects");
        for (const Node& item : list.Items()) {
            if (const Node* file = item.Find("include")) {
                if (!item.Without("include").Without("with").Entries().empty())
                    reader.Mistake(item, "an include takes only \"with\"");
                AppendFile(*file, item["with"], objects);
            } else if (auto object = FromNode(item)) {
                objects.push_back(std::move(object));
            }
        }
    }

    std::shared_ptr<Blueprint> FromNode(const Node& node) {
        if (!node.IsMap()) {
            reader.Expected(node, "an object");
            return nullptr;
        }
        const Node* prefab = node.Find("prefab");
        auto object = prefab ? FromPrefab(*prefab, node["with"]) : std::make_shared<Blueprint>();
        // An unknown or cyclic prefab has been reported by now and gives null, which AppendObjects
        // leaves out.
        if (object) Apply(prefab ? node.Without("prefab").Without("with") : node, *object);
        return object;
    }

    void Apply(const Node& changes, Blueprint& object) {
        if (!changes.IsMap()) return reader.Expected(changes, "a map of changes");
        object.description =
            object.description.Merged(changes.Without("children").Without("overrides").Without("persistent"));
        if (const Node* persistent = changes.Find("persistent")) reader.Read(*persistent, object.isPersistent);
        // Children are added to those that the prefab brought, not put in their place. This comes
        // before the overrides, which can therefore reach the new children too.
        AppendObjects(changes["children"], object.children);

        for (const auto& [path, override] : changes["overrides"].Entries()) {
            Blueprint* target = &object;
            // Each step takes the nearest match below the last one, so "arm/hand" also finds a
            // hand several levels under the arm. Once a step fails, the target stays null to the
            // end of the path.
            for (const std::string_view name : Split(path, '/')) target = target ? FindBelow(*target, name) : nullptr;
            if (target) {
                Apply(override, *target);
            } else {
                reader.Mistake(override, fmt::format("no object \"{}\" to override", path));
            }
        }
    }

    Reader reader;
    /// The files and prefabs being expanded, outermost first.
    std::vector<std::string> open;
};

}  // namespace

const std::string& Blueprint::Name() const {
    return description.Find("name") || prefabs.empty() ? description["name"].Text() : prefabs.back();
}

std::string ScenePath(std::string_view name) { return fmt::format("scenes/{}.yaml", name); }

Blueprints ExpandScene(std::string_view name) {
    Blueprints objects;
    Expander().AppendFile(Node::MakeText(std::string(name)), {}, objects);
    return objects;
}

std::shared_ptr<Blueprint> ExpandPrefab(std::string_view name) {
    // Checked here because FromPrefab would report an unknown name as a mistake, while this
    // function just returns null.
    if (!Content::Entries(kPrefabFolder).contains(name)) return nullptr;
    return Expander().FromPrefab(Node::MakeText(std::string(name)), {});
}

}  // namespace tiptoe
