/*
 * Declares the call that adds the physics types to a registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace tiptoe
