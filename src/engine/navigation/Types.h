/*
 * Declares the call that registers the navigation components by type.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterNavigationTypes(TypeRegistry& types);

}  // namespace tiptoe
