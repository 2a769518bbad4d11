#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class LineRenderer;
class MeshRenderer;

/// Rebuilds its object's mesh every frame as a pointed tube around its object's line.
class CylinderMesh : public Component {
public:
    static void Describe(Type<CylinderMesh>& type);

    void OnCreate() override;
    void OnLateUpdate() override { BuildMesh(); }

    /// A line of fewer than two points gives an empty mesh.
    void BuildMesh();

private:
    Ref<LineRenderer> myLine;
    Ref<MeshRenderer> myFilter;
    /// In each ring.
    int verticeCount = 6;
};

}  // namespace tiptoe
