#pragma once

#include "engine/describe/Node.h"

namespace tiptoe {

/// An object as content describes it, with includes, prefabs, parameters and overrides worked out.
struct Blueprint {
    /// The object's own properties, in lower case, and its components, by type name.
    Node description;
    std::vector<std::shared_ptr<Blueprint>> children;
    /// The prefabs it is the top object of; one may build on another.
    std::vector<std::string> prefabs;
    bool isPersistent = false;

    /// Its own, or else its prefab's.
    const std::string& Name() const;
};

using Blueprints = std::vector<std::shared_ptr<Blueprint>>;

inline constexpr std::string_view kPrefabFolder = "prefabs";

std::string ScenePath(std::string_view name);
Blueprints ExpandScene(std::string_view name);
/// With its parameters at their defaults; null when there is no such prefab.
std::shared_ptr<Blueprint> ExpandPrefab(std::string_view name);

}  // namespace tiptoe
