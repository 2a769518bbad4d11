#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace tiptoe {

/// Picks what is wanted from an object that a path leads to, or null if it has none.
using Picker = std::function<Tracked*(Object&)>;

/// Follows a path of the content from the reader's object; null, with a mistake at `node`, if it leads nowhere.
///     .  ..  ./Child  ../Sibling     relative
///     /House/Kitchen                 from the top of the scene
///     Stove  Stove/Knob              the nearest of that name: below this object, else below its parent, and so on;
///                                    an ancestor also answers to the name of its prefab
Tracked* ResolvePath(std::string_view path, std::string_view wanted, const Picker& pick, const Node& node,
                     Reader& reader);

}  // namespace tiptoe
