#include "monetisation/services/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "monetisation/services/SessionManager.h"
#include "monetisation/services/TolvHaptics.h"
#include "monetisation/services/TolvLoading.h"

namespace tiptoe {

void RegisterAppServiceTypes(TypeRegistry& types) { types.Add<TolvHaptics, TolvLoading, SessionManager>(); }

}  // namespace tiptoe
