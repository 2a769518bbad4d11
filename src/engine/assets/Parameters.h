#pragma once

#include "engine/describe/Node.h"

namespace tiptoe {

/// The values that `$name` stands for in a prefab, an included file or a `for`. The last of a name wins.
using Parameters = std::vector<Node::Entry>;

/// Takes the defaults a prefab declares and the values its user gives. A default may use the parameters before it.
Parameters BindParameters(const Node& declared, const Node& given);

/// Fills in `$name` and `$(expression)`, and unfolds `for`, `if` and `$...list`.
Node Substitute(const Node& node, const Parameters& parameters);

/// Works out the text between `$(` and `)`. A mistake is reported at `where` and gives 0.
Node Evaluate(std::string_view expression, const Parameters& parameters, const Source& where);

/// False for nothing, an empty text or list, "false", "none" and 0.
bool IsTrue(const Node& node);

}  // namespace tiptoe
