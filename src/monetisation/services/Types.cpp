#include "monetisation/services/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "monetisation/services/TolvHaptics.h"

namespace tiptoe {

void RegisterAppServiceTypes(TypeRegistry& types) { types.Add<TolvHaptics>(); }

}  // namespace tiptoe
