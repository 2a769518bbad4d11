/*
 * Declares the registration call for this folder's components; TypeRegistry stays
 * forward-declared.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterAppServiceTypes(TypeRegistry& types);

}  // namespace tiptoe
