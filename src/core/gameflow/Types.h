/*
 * Lets a caller register the game flow's types without including FP_Mode.h.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterGameFlowTypes(TypeRegistry& types);

}  // namespace tiptoe
