#pragma once

#include "core/saving/SaveData.h"

namespace tiptoe {

class Component;

/// Finds the value holders of a component through its description, four levels of fields deep.
namespace SaveWalk {

/// Files a record for each of the component's own holders.
void Save(Component& component, SaveDictionary& dictionary);
/// Hands out the records, also to the holders of components that this one refers to. Whatever has no fitting record
/// is logged and keeps its value.
void Load(Component& component, const SaveDictionary& dictionary);
/// Gives every holder that has no Guid its path from `prefix` as one.
void NameHolders(Component& component, const std::string& prefix);

}  // namespace SaveWalk
}  // namespace tiptoe
