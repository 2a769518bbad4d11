/*
 * Declares the registration function of the character framework's types.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterCharacterFrameworkTypes(TypeRegistry& types);

}  // namespace tiptoe
