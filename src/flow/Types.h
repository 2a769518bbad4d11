/*
 * Declares the flow registration call; TypeRegistry needs only a forward declaration.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterFlowTypes(TypeRegistry& types);

}  // namespace tiptoe
