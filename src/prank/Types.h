/*
 * Declares the call that registers the prank scene's component types.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterPrankTypes(TypeRegistry& types);

}  // namespace tiptoe
