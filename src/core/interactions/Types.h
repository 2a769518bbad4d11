/*
 * Declares the call that adds the interaction components to a registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterInteractionTypes(TypeRegistry& types);

}  // namespace tiptoe
