/*
 * Declares the single call through which the guide's types reach a registry.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterGuideTypes(TypeRegistry& types);

}  // namespace tiptoe
