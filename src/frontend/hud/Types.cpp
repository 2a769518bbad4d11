/*
 * Adds the HUD's component types to the registry it is given. TapButton is abstract and is not
 * added here; AnimationPanel and ModeMenuButton name it as their base in Describe.
 */
#include "frontend/hud/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "frontend/hud/GameplayHnadler.h"
#include "frontend/hud/InteractorForme.h"
#include "frontend/hud/MenuTransform.h"
#include "frontend/hud/PanelWidgets.h"
#include "frontend/hud/Power.h"
#include "frontend/hud/TimelineEvents.h"
#include "frontend/hud/UiManager.h"

namespace tiptoe {

void RegisterHudTypes(TypeRegistry& types) {
    types.Add<UiManager>();
    types.Add<GameplayHnadler>();
    types.Add<InteractorForme>();
    types.Add<TabBar, AnimationPanel, ModeMenuButton, MoveUI>();
    types.Add<MenuTransform>();
    types.Add<Power>();
    types.Add<TimelineEvents>();
}

}  // namespace tiptoe
