/*
 * Makes the saving module's described types known to the registry in a single call.
 */
#include "core/saving/Types.h"

#include "core/saving/SaveCommands.h"
#include "core/saving/SaveableObject.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterSavingTypes(TypeRegistry& types) { types.Add<SaveableObject, SaveEvent, SaveDebugger, SaveTest>(); }

}  // namespace tiptoe
