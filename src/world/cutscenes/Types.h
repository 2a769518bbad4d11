/*
 * Declares the one call that registers the cutscene components.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterCutsceneTypes(TypeRegistry& types);

}  // namespace tiptoe
