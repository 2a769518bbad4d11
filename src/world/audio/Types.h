/*
 * Declares the call that registers the world's audio components.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterWorldAudioTypes(TypeRegistry& types);

}  // namespace tiptoe
