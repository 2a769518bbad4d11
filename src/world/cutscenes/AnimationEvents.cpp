/*
 * Grows the fill of three images from empty to full over a set time. Each start launches its own
 * Fill sequence, which writes one image once a frame.
 */
#include "world/cutscenes/AnimationEvents.h"

#include "engine/ui/Image.h"

namespace tiptoe {

void AnimationEvents::Describe(Type<AnimationEvents>& type) {
    using T = AnimationEvents;
    type.Field("Firsttext", &T::Firsttext).Field("SecondText", &T::SecondText).Field("ThirdImage", &T::ThirdImage);
    type.Field("Delay", &T::Delay).Field("DelayFirst", &T::DelayFirst).Field("DelaySeond", &T::DelaySeond);
    type.Operation("ResetEverything", &T::ResetEverything).Operation("GetItDone", &T::GetItDone);
    type.Operation("GetItDoneSecond", &T::GetItDoneSecond).Operation("GetItDoneThird", &T::GetItDoneThird);
}

void AnimationEvents::ResetEverything() {
    for (const Ref<Image>& image : {Firsttext, SecondText, ThirdImage}) image->fill = 0;
}

void AnimationEvents::GetItDone() {
    ResetEverything();
    StartSequence(Fill(Firsttext, Delay));
}

Sequence AnimationEvents::Fill(Ref<Image> image, float seconds) {
    // For 0.08 seconds and frames of 0.04 the fill goes 0, 0.5 and then 1 below. A time of 0 skips
    // the loop, and with it the division.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        image->fill = elapsed / seconds;
        co_await NextFrame();
    }
    // The loop stops short of a full image, so the end value is set here.
    image->fill = 1;
}

}  // namespace tiptoe
