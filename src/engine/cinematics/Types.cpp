/*
 * Adds the component types of the cinematics to the registry in one call; a new component needs
 * its place in this list.
 */
#include "engine/cinematics/Types.h"

#include "engine/cinematics/CameraBrain.h"
#include "engine/cinematics/Director.h"
#include "engine/cinematics/TrackCart.h"
#include "engine/cinematics/VideoPlayer.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterCinematicsTypes(TypeRegistry& types) {
    types.Add<Director, VirtualCamera, StateDrivenCamera, CameraBrain, CartTrack, TrackCart, VideoPlayer>();
}

}  // namespace tiptoe
