/*
 * Declares the hook that adds the input types to a registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

}  // namespace tiptoe
