/*
 * Declares the call that adds the helper components to a registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterHelperTypes(TypeRegistry& types);

}  // namespace tiptoe
