/*
 * Adds the two cursor types, CursorLock and CursorUnlock, to a given registry.
 */
#include "engine/platform/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "engine/platform/Cursor.h"

namespace tiptoe {

void RegisterPlatformTypes(TypeRegistry& types) { types.Add<CursorLock, CursorUnlock>(); }

}  // namespace tiptoe
