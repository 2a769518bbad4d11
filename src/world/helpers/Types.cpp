/*
 * Puts the helper components into the type registry, one Add call for each group of related
 * classes. The classes go in as template arguments, so the header of each has to be included
 * above. A helper that is missing from these lists is not registered by this function, even if it
 * has a Describe of its own.
 */
#include "world/helpers/Types.h"

#include "engine/describe/TypeRegistry.h"
#include "world/helpers/Followers.h"
#include "world/helpers/Lines.h"
#include "world/helpers/MaterialChanges.h"
#include "world/helpers/ParentingHelpers.h"
#include "world/helpers/PhysicsHelpers.h"
#include "world/helpers/PoseHelpers.h"
#include "world/helpers/ResetInteraction.h"
#include "world/helpers/Spawners.h"

namespace tiptoe {

void RegisterHelperTypes(TypeRegistry& types) {
    types.Add<CopyTransformTarget, CopySmoothTransformTarget, TransformationToTarget, SetLastPositionPlayer>();
    types.Add<SetNewParent, SetChildToTarget, DetachFromParent>();
    types.Add<Add_Force, MoveDynamicObject, ResetPhysics, SetIsTriggerIsKinematic, HingeJointController>();
    types.Add<Set_Transform, Set_Transform_Local, Set_RectTransform_Local, SetNewScale, RandomRotate, ChangePosition,
              ManagerChangePosition, RespawnTo>();
    types.Add<ResetInteraction>();
    types.Add<SpawnItems, SpawnPrefab, SpawnPrefabChildren, Destroy_Object, ObjectController>();
    types.Add<ChangeColorMaterial, ChangeMaterials, ChangeVertexColor, LineBetweenPoints, LineBetweenPointsCurve>();
}

}  // namespace tiptoe
