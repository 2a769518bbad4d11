/*
 * Declares the settings registration; TypeRegistry is passed by reference, so a forward
 * declaration is enough.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterSettingsTypes(TypeRegistry& types);

}  // namespace tiptoe
