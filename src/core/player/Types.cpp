/*
 * Adds the player's components to the type registry: body and parts first, then the on-screen
 * controls, then the feeds from touch to input. Add takes the classes as template arguments, hence
 * the includes of their headers.
 */
#include "core/player/Types.h"

#include "core/player/FP_Audio.h"
#include "core/player/FP_Body.h"
#include "core/player/FP_Button.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Foots.h"
#include "core/player/FP_Head.h"
#include "core/player/FP_Health.h"
#include "core/player/FP_Joystick.h"
#include "core/player/FP_Lookpad.h"
#include "core/player/TouchFeeds.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<FP_Control, FP_Body, FP_Head, FP_Audio, FP_Health>();
    types.Add<FP_Joystick, JoystickArrowController, FP_Button, FP_Lookpad>();
    types.Add<TouchAxes, TouchButton, TouchLookArea, ControlsByDevice>();
}

}  // namespace tiptoe
