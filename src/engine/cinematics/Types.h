/*
 * Declares the registration alone, so including it brings in no component headers.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterCinematicsTypes(TypeRegistry& types);

}  // namespace tiptoe
