/*
 * Declares the call that registers the localisation components and check.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterLocalisationTypes(TypeRegistry& types);

}  // namespace tiptoe
