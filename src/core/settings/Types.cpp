#include "core/settings/Types.h"

#include "core/settings/DifficultyLevel.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterSettingsTypes(TypeRegistry& types) { types.Add<DifficultyLevel>(); }

}  // namespace tiptoe
