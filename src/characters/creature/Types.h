/*
 * Declares the creature's type registration, needing only a forward declaration of the registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterCreatureTypes(TypeRegistry& types);

}  // namespace tiptoe
