/*
 * Adds both analytics components to the type registry it is handed, in one call.
 */
#include "monetisation/analytics/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "monetisation/analytics/TOLVAnalytics.h"

namespace tiptoe {

void RegisterAnalyticsTypes(TypeRegistry& types) { types.Add<TOLVAnalytics, TenjinAnalytics>(); }

}  // namespace tiptoe
