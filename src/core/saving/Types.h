/*
 * Declares the one call that registers the saving module's types.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterSavingTypes(TypeRegistry& types);

}  // namespace tiptoe
