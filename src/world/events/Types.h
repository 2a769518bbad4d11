/*
 * Declares the single call that registers this folder's event components.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterEventTypes(TypeRegistry& types);

}  // namespace tiptoe
