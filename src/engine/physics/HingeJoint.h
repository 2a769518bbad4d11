#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// Pins the rigid body of its object so that it only swings about one axis, fixed where the object's parent holds it.
class HingeJoint : public Component {
public:
    static void Describe(Type<HingeJoint>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The object's world pose at an angle of zero.
    Vec3 RestPosition() const;
    Quat RestRotation() const;

    Vec3 anchor{0};  ///< In the object's own space, like `axis`.
    Vec3 axis{1, 0, 0};
    bool useLimits = false;
    float minAngle = 0;  ///< Degrees from the pose in which the object was created.
    float maxAngle = 0;

private:
    Vec3 restLocalPosition{0};
    Quat restLocalRotation{1, 0, 0, 0};
};

}  // namespace tiptoe
