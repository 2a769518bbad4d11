/*
 * Declares the function that registers the prop components.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterPropTypes(TypeRegistry& types);

}  // namespace tiptoe
