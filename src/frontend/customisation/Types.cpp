/*
 * Adds the customisation components to the type registry. A component with a Describe of its own
 * becomes known to the registry here only once it is listed.
 */
#include "frontend/customisation/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "frontend/customisation/CustomizationHandler.h"
#include "frontend/customisation/CustomizationItems.h"
#include "frontend/customisation/CustomizeEquiper.h"

namespace tiptoe {

void RegisterCustomisationTypes(TypeRegistry& types) {
    types.Add<CharacterCustom, CustomHandler, TextureCustom, TextureCustomHandler>();
    types.Add<CustomizeEquiper, OnOffGirlBoy, OpenGender>();
    types.Add<CustomizationHandler, ItemSelector, GetClosestItems>();
}

}  // namespace tiptoe
