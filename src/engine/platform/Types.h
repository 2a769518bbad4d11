/*
 * Declares the platform types' registration, needing only a forward-declared registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace tiptoe
