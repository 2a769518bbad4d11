#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterParentTypes(TypeRegistry& types);

}  // namespace tiptoe
