/*
 * Declares the registration call, needing only a forward declaration of the registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterServicesTypes(TypeRegistry& types);

}  // namespace tiptoe
