/*
 * Offers one call that enters the rendering types into a TypeRegistry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace tiptoe
