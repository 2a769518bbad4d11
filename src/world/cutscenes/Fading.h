#pragma once

#include "core/services/SceneInstance.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class CanvasGroup;

/// Its number is the alpha at which the cover ends.
enum class FadingMode { FadeOut, FadeIn };

/// The scene's full-screen cover. It fades in real time, so also while the game is paused.
class Fading : public Component {
public:
    static void Describe(Type<Fading>& type);
    /// The first created, or failing that the first found.
    static Ref<Fading> Instance();

    void OnCreate() override;
    void OnStart() override;
    void Init();
    /// Replaces a running fade. `speed` is in alpha a second.
    void DoFading(FadingMode mode, float wait, float speed) { fade.Restart(*this, Fade(mode, wait, speed)); }
    /// Black at once, for a second, and clear a second after that.
    void DoFadingDo() { DoFading(FadingMode::FadeOut, 1, 1); }

private:
    Sequence Fade(FadingMode mode, float wait, float speed);

    static inline SceneInstance<Fading> _Instance;
    /// Leaves the opening fade to whoever calls Init.
    bool InitFromGameManager = true;
    Ref<CanvasGroup> Fader;
    bool FadeOutOnLoad = false;
    EventList OnFadeEnd;
    SequenceSlot fade;
};

}  // namespace tiptoe
