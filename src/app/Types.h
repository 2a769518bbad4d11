#pragma once

namespace tiptoe {

class TypeRegistry;

/// Every component and asset type of the engine and the game.
const TypeRegistry& GameTypes();

}  // namespace tiptoe
