#pragma once

#include "engine/render/Renderer.h"

namespace tiptoe {

/// Draws a rim around models, while it is enabled and `highlighted`.
class Outline : public Component {
public:
    static void Describe(Type<Outline>& type);
    void OnEnable() override;
    void OnDisable() override;

    /// Unless some are given, the mesh renderers on its object and below.
    const List<Ref<Renderer>>& Targets();
    /// Makes this the only target. With null nothing is outlined.
    void SetTarget(Renderer* target) { targets = {target}; }

    Color color{1, 0.95f, 0.6f};
    /// In pixels of a picture 720 high.
    float width = 2.5f;
    bool highlighted = true;
    /// Shows the rim, and a tinted silhouette, through whatever is in front.
    bool seeThrough = false;
    /// Adds a pulsing ring around `targetCenter`, or around its object.
    bool targetEffect = false;
    std::optional<Vec3> targetCenter;

private:
    List<Ref<Renderer>> targets;
};

/// An outline that shows through walls, and waits to be highlighted.
class HighlightEffect : public Outline {
public:
    static void Describe(Type<HighlightEffect>& type);
    HighlightEffect();
};

}  // namespace tiptoe
