/*
 * Registers `VirtualButton` and a check that fetches `InputState`, whose constructor reads the
 * "input" settings.
 */
#include "engine/input/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "engine/input/InputState.h"
#include "engine/input/VirtualButton.h"

namespace tiptoe {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<VirtualButton>();
    types.AddCheck([] { PerRun<InputState>(); });
}

}  // namespace tiptoe
