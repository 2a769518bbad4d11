#include "prank/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "prank/CoinsManager.h"

namespace tiptoe {

void RegisterPrankTypes(TypeRegistry& types) { types.Add<CoinsManager, CoinsAds>(); }

}  // namespace tiptoe
