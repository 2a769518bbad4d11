/*
 * Adds the navigation components to the registry in one call, so the caller needs none of their
 * headers.
 */
#include "engine/navigation/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavLink.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"

namespace tiptoe {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavSurface, NavIgnore, NavLink, NavObstacle, NavAgent>();
}

}  // namespace tiptoe
