/*
 * Declares the promotion registration call; TypeRegistry is forward-declared to keep includes few.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;
void RegisterPromotionTypes(TypeRegistry& types);

}  // namespace tiptoe
