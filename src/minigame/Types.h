/*
 * Declares the call that registers the minigame's types.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterMinigameTypes(TypeRegistry& types);

}  // namespace tiptoe
