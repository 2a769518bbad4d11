/*
 * Declares the registration of gift types for the registry's caller.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterGiftTypes(TypeRegistry& types);

}  // namespace tiptoe
