#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Image;

/// Fills three images, each when it is told to.
class AnimationEvents : public Component {
public:
    static void Describe(Type<AnimationEvents>& type);

    void ResetEverything();
    /// Empties all three first.
    void GetItDone();
    void GetItDoneSecond() { StartSequence(Fill(SecondText, DelaySeond)); }
    void GetItDoneThird() { StartSequence(Fill(ThirdImage, DelayFirst)); }

private:
    static Sequence Fill(Ref<Image> image, float seconds);

    Ref<Image> Firsttext, SecondText, ThirdImage;
    float Delay = 0.08f, DelayFirst = 0.08f, DelaySeond = 0.08f;
};

}  // namespace tiptoe
