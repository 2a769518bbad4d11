/*
 * Declares the one call that registers the chore components.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterChoreTypes(TypeRegistry& types);

}  // namespace tiptoe
