/*
 * Declares the engine registration, with TypeRegistry forward declared to keep this header light.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace tiptoe
