#include "engine/Types.h"

#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {
    // One line for each folder.
}

}  // namespace tiptoe
