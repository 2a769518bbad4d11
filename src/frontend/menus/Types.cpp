/*
 * Registers the menu components through one call, gathering types from several headers; a
 * component newly added to these menus is registered here only once it joins one of the lists.
 */
#include "frontend/menus/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "frontend/menus/DifficultyScreens.h"
#include "frontend/menus/Launch.h"
#include "frontend/menus/LoadingScene.h"
#include "frontend/menus/Mainmenu.h"

namespace tiptoe {

void RegisterMenuTypes(TypeRegistry& types) {
    types.Add<LoadingScene>();
    types.Add<Splash, LoaderScreen, Loading, MenuWarning, CityActivator, EventTriggers, MenuRoad, StartCursor>();
    types.Add<LanguageSetter, CurrentLanguageTicks, Mainmenu>();
    types.Add<SelectDifficulty, DifficultySelectioNormal, DiffcultySelection>();
}

}  // namespace tiptoe
