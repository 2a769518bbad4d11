/*
 * Declares the analytics registration; the registry is forward-declared, as a reference needs no
 * more.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;
void RegisterAnalyticsTypes(TypeRegistry& types);

}  // namespace tiptoe
