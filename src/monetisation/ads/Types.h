/*
 * Declares the function that registers the ad component types.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterAdTypes(TypeRegistry& types);

}  // namespace tiptoe
