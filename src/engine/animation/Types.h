/*
 * Declares the function that registers animation's types with a type registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace tiptoe
