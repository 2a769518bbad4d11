/*
 * Declares the one call that registers the interface's types.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterUiTypes(TypeRegistry& types);

}  // namespace tiptoe
