/*
 * Adds the gift hunt's components to the type registry; a new one has to be listed here too.
 */
#include "frontend/gifts/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "frontend/gifts/GiftHunt.h"

namespace tiptoe {

void RegisterGiftTypes(TypeRegistry& types) {
    types.Add<GiftCounter, GiftAdder, GiftAnimationHandler, GiftCompletionHandler, GiftController,
              MaterialToggleHandler>();
}

}  // namespace tiptoe
