/*
 * Adds the terminal and the panel that shows it to the given type registry.
 */
#include "core/console/Types.h"

#include "core/console/Terminal.h"
#include "core/console/TerminalPanel.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterConsoleTypes(TypeRegistry& types) { types.Add<Terminal, TerminalPanel>(); }

}  // namespace tiptoe
