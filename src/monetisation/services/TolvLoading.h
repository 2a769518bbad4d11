#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace tiptoe {

class CanvasGroup;
class Text;
struct SceneLoad;

/// The overlay behind which the menus and the HUD change scenes. A held load waits for a tap, or five seconds, before
/// the new scene takes over; a plain one does not. An unknown scene only takes the overlay away again.
class TolvLoading : public Component {
public:
    static void Describe(Type<TolvLoading>& type);
    static inline Ref<TolvLoading> Instance;
    /// As a delay: use the one that content gives.
    static constexpr float kOwnDelay = -1;

    void OnCreate() override;

    void SplashLoad(std::string scene) { BeforeGameplayLoadScene(std::move(scene), 0); }
    /// A held load that lasts at least `customDelay`.
    void BeforeGameplayLoadScene(std::string scene, float customDelay);
    void DefaultLoadScene(std::string scene) { loading.Restart(*this, DefaultLoading(std::move(scene))); }
    /// Releases the held load, at once or as soon as it has begun.
    void TurnOfClicktoContinue();
    /// Types the label's own text anew.
    static void TypeEffect(Text& label);

private:
    Sequence LoadSceneWait(std::string scene, float leastSeconds);
    Sequence DefaultLoading(std::string scene);
    Sequence IEnumHaptic();
    void Cover();
    void Uncover();
    void Release();

    bool IsPersistent = false;
    float Delay = 0;
    Ref<CanvasGroup> Loading;
    Ref<Object> ClickForContinue;
    Ref<Text> LoadingTxt, ClickForContinueTxt;
    std::shared_ptr<SceneLoad> _asyncLoad;
    /// The held load has been released.
    bool IsCalled = false;
    SequenceSlot loading, haptics;
    Tween fade;
};

}  // namespace tiptoe
