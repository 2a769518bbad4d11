/*
 * Adds the component types of the prank scene to the type registry, grouped by the area they
 * serve: coins, feedback, the parent and taps, pranks, and props.
 */
#include "prank/Types.h"

#include "engine/animation/Animator.h"
#include "engine/cinematics/VirtualCamera.h"
#include "engine/describe/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "prank/CoinsManager.h"
#include "prank/Feedback.h"
#include "prank/PrankItem.h"
#include "prank/PrankManager.h"
#include "prank/Props.h"
#include "prank/Teacher.h"

namespace tiptoe {

// A new component of the prank scene belongs in one of these lists.
void RegisterPrankTypes(TypeRegistry& types) {
    types.Add<CoinsManager, CoinsAds>();
    types.Add<SlowMotionManager, LenswayCameraShaker, AnimationEventSound, AnimationEventSoundMultiple,
              m_AnimatorSetBool>();
    types.Add<TapManager, Teacher, BodyHit>();
    types.Add<PrankButton, PrankItem, AnimationPrank, InteractablePrank, PrankManager>();
    // InteractableObject stands ahead of InteractableAnimation and InteractableThrow, whose
    // Describe names it as their base.
    types.Add<InteractableObject, InteractableAnimation, InteractableThrow, IceBlock, IceHitSound, Move>();
}

}  // namespace tiptoe
