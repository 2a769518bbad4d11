/*
 * Declares the registration of the player's types; a forward declaration suffices for the
 * reference.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterPlayerTypes(TypeRegistry& types);

}  // namespace tiptoe
