/*
 * Declares the one call that registers the ad placement components.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterAdPlacementTypes(TypeRegistry& types);

}  // namespace tiptoe
