/*
 * Declares the single call that registers the environment's component types.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterEnvironmentTypes(TypeRegistry& types);

}  // namespace tiptoe
