/*
 * Declares the registration call, with the registry forward-declared to keep includes light.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterOtherCharacterTypes(TypeRegistry& types);

}  // namespace tiptoe
