#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace tiptoe {

class Rigidbody;

namespace bullet {
class Proxy;
class Shape;
}  // namespace bullet

/// A solid shape or a trigger volume that follows its object, however that is moved.
class Collider : public Component, public LayerListener {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnLayerChanged() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);

    /// False for scenery. True once content says `moves`, the collider has a rigid body, or it has been moved.
    bool IsMoving() const;
    /// The rigid body on this object or the nearest above it, if any.
    Rigidbody* AttachedBody() const;

    /// The box around the shape, along the world's axes. Also known while the collider is switched off.
    Bounds WorldBounds() const;
    /// The point of the shape nearest to `point`, which is the point itself when it lies inside. Exact for boxes,
    /// spheres and capsules under an even scale; a mesh answers with its box around.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Appends three world-space corners for each triangle of the surface; cross(b - a, c - a) points outward.
    void AppendWorldTriangles(std::vector<Vec3>& corners) const;

protected:
    /// To be called whenever BuildShape would give another result.
    void Reshape();
    template <class T>
    void Resize(T& measure, T value) {
        if (std::exchange(measure, value) != value) Reshape();
    }

    bool moves = false;

private:
    friend class bullet::Proxy;

    /// The same in the object's own space.
    virtual Vec3 ClosestLocalPoint(Vec3 local) const;
    /// Adds the collider's pieces to `shape`, in the object's own space.
    virtual void BuildShape(bullet::Shape& shape) const = 0;

    bool isTrigger = false;
    std::unique_ptr<bullet::Proxy> proxy;
};

}  // namespace tiptoe
