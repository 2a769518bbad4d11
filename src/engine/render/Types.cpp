/*
 * Hands the rendering types to the caller's registry in one call. Material, Sky and Texture go
 * through AddAssets, apart from the rest, so a new type has to join the matching list.
 */
#include "engine/render/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"

namespace tiptoe {

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Environment, PostProcessVolume, Light, RoomLighting>();
    types.Add<MeshRenderer, LineRenderer, ParticleSystem, BlobShadow, Outline, HighlightEffect>();
    types.AddAssets<Material, Sky, Texture>();
}

}  // namespace tiptoe
