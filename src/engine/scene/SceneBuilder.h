#pragma once

#include "engine/assets/Blueprint.h"
#include "engine/scene/World.h"

namespace tiptoe {

/// Makes objects from blueprints in three steps, so that every reference is in place before anything wakes.
class SceneBuilder {
public:
    /// The object and its children, posed, with their components at their defaults.
    Object& Add(const std::shared_ptr<const Blueprint>& blueprint, Scene& scene, Object* parent = nullptr);
    /// As Add, from the blueprint of an existing object.
    Object& AddCopy(const Object& original, Object* parent);
    void ReadFields();
    void Wake();

private:
    Object& Build(const std::shared_ptr<const Blueprint>& blueprint, Scene& scene, Object* parent);
    void AddComponents(Object& object, const Node::Entry& entry);

    std::vector<Object*> tops;
    std::vector<std::pair<Component*, Node>> unread;
};

}  // namespace tiptoe
