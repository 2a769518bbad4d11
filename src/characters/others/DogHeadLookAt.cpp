/*
 * Lets the head turn only while looking is switched on and the target is inside a cone of limited
 * length in front of the head.
 */
#include "characters/others/DogHeadLookAt.h"

namespace tiptoe {

void DogHeadLookAt::Describe(Type<DogHeadLookAt>& type) {
    using T = DogHeadLookAt;
    type.Base<AI_LookAt>().Field("sightAngle", &T::sightAngle).Field("sightDistance", &T::sightDistance);
    type.Operation("ToggleIsLooking", &T::ToggleIsLooking);
}

bool DogHeadLookAt::WantsToLook() {
    CheckIfTargetInSight();
    return isLooking && isTargetInSight;
}

void DogHeadLookAt::CheckIfTargetInSight() {
    const Vec3 toTarget = target->Position() - headTransform->Position();
    // The angle spans the whole cone, so 120 leaves less than 60 to either side.
    isTargetInSight = Length(toTarget) <= sightDistance && Angle(headTransform->Forward(), toTarget) < sightAngle / 2;
}

}  // namespace tiptoe
