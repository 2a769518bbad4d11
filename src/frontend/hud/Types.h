/*
 * Declares the single call through which the HUD's types reach a registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterHudTypes(TypeRegistry& types);

}  // namespace tiptoe
