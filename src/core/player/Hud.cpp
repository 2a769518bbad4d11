/*
 * Gives access to the run's one set of HUD requests, held by PerRun.
 */
#include "core/player/Hud.h"

#include "engine/base/PerRun.h"

namespace tiptoe::Hud {

Requests& Listen() { return PerRun<Requests>(); }

}  // namespace tiptoe::Hud
