/*
 * Declares the inventory's type registration, needing no more than a forward declaration of the
 * registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterInventoryTypes(TypeRegistry& types);

}  // namespace tiptoe
