/*
 * Declares the audio registration call, for which a forward-declared TypeRegistry is enough.
 */
#pragma once

namespace tiptoe {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace tiptoe
