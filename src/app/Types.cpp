#include "app/Types.h"

#include "core/player/Types.h"
#include "engine/Types.h"
#include "engine/describe/TypeRegistry.h"
#include "world/audio/Types.h"
#include "world/cutscenes/Types.h"
#include "world/environment/Types.h"
#include "world/events/Types.h"
#include "world/helpers/Types.h"

namespace tiptoe {
namespace {

TypeRegistry RegisterAll() {
    TypeRegistry types;
    RegisterEngineTypes(types);
    RegisterPlayerTypes(types);
    RegisterEnvironmentTypes(types);
    RegisterEventTypes(types);
    RegisterWorldAudioTypes(types);
    RegisterHelperTypes(types);
    RegisterCutsceneTypes(types);
    return types;
}

}  // namespace

const TypeRegistry& GameTypes() {
    static const TypeRegistry types = RegisterAll();
    return types;
}

}  // namespace tiptoe
