#include "app/Types.h"

#include "engine/Types.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {
namespace {

TypeRegistry RegisterAll() {
    TypeRegistry types;
    RegisterEngineTypes(types);
    return types;
}

}  // namespace

const TypeRegistry& GameTypes() {
    static const TypeRegistry types = RegisterAll();
    return types;
}

}  // namespace tiptoe
