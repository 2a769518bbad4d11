/*
 * Declares the one call that registers the menus' component types.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterMenuTypes(TypeRegistry& types);

}  // namespace tiptoe
