/*
 * Registers the animation components and the assets they share with the registry passed in,
 * through separate calls for the two kinds.
 */
#include "engine/animation/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/LipSync.h"
#include "engine/animation/TweenPlayer.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/describe/TypeRegistry.h"

namespace tiptoe {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<Animator, ClipPlayer, LipSync, TweenPlayer, TwoBoneIk>();
    types.AddAssets<Pose, Clip, AnimatorController>();
}

}  // namespace tiptoe
