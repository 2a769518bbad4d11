/*
 * Adds the collider, character controller, rigid body and hinge types to the registry it is given,
 * in a single call.
 */
#include "engine/physics/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"

namespace tiptoe {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, BoxesCollider, SphereCollider, CapsuleCollider, MeshCollider>();
    types.Add<CharacterController, Rigidbody, HingeJoint>();
}

}  // namespace tiptoe
