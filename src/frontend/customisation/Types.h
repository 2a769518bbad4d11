/*
 * Declares the registration of customisation types, with TypeRegistry only forward declared.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;
void RegisterCustomisationTypes(TypeRegistry& types);

}  // namespace tiptoe
