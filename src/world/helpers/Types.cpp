#include "world/helpers/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "world/helpers/ParentingHelpers.h"
#include "world/helpers/PhysicsHelpers.h"
#include "world/helpers/PoseHelpers.h"

namespace tiptoe {

void RegisterHelperTypes(TypeRegistry& types) {
    types.Add<SetNewParent, SetChildToTarget, DetachFromParent>();
    types.Add<Add_Force, MoveDynamicObject, ResetPhysics, SetIsTriggerIsKinematic, HingeJointController>();
    types.Add<Set_Transform, Set_Transform_Local, Set_RectTransform_Local, SetNewScale, RandomRotate, ChangePosition,
              ManagerChangePosition, RespawnTo>();
}

}  // namespace tiptoe
