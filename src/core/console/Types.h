/*
 * Lets a caller register the console's types without including their headers.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterConsoleTypes(TypeRegistry& types);

}  // namespace tiptoe
