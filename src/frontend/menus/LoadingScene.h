#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Slider;
class Text;
class Translator;

/// The scene between a restart and the house: a bar, and something that one of the parents might say.
class LoadingScene : public Component {
public:
    static void Describe(Type<LoadingScene>& type);

    void OnStart() override;
    Sequence StartLoading();
    void SetRandomHint();

private:
    Ref<Slider> loadingSlider;
    Ref<Text> hintText;
    Ref<Translator> translator;
};

}  // namespace tiptoe
