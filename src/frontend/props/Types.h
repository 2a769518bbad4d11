/*
 * Declares the one call that registers the scene props' component types.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterScenePropTypes(TypeRegistry& types);

}  // namespace tiptoe
