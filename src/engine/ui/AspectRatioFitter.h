#pragma once

#include "engine/ui/UiElement.h"

namespace tiptoe {

/// How an `AspectRatioFitter` keeps its shape: one side follows the other, or the whole fits inside the room it is
/// given or covers it.
enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Gives its object's rectangle a width to height, about the rectangle's middle.
class AspectRatioFitter : public UiElement {
public:
    static void Describe(Type<AspectRatioFitter>& type);

    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float ratio) { Change(aspectRatio, ratio); }

    void Affect(UiFrame& own) override;

private:
    AspectMode aspectMode = AspectMode::FitInParent;
    /// Width over height.
    float aspectRatio = 1;
};

}  // namespace tiptoe
