#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/time/Tween.h"

namespace tiptoe {

class Button;
class Image;
class PostProcessVolume;
class Text;
class VideoPlayer;

/// A button that makes the player unseen or unheard until something ends it; it keeps no time itself.
/// The powers are withheld from players: the button hides itself whenever it is shown.
class Power : public Component {
public:
    enum class PowerType { invisibility, Ninja };

    static void Describe(Type<Power>& type);

    void OnEnable() override { Owner().SetActive(false); }
    void OnCheckContent() override;

    void StartUtilizingThePower();
    void EndUtilizingThePower();
    void BookTriggerActivator();

private:
    void ShowTutorial();
    void CloseTutorial();
    void SetInUse(bool inUse);
    std::string UsedKey() const { return PrefVal + "NowAd"; }

    PowerType TypeofPower = PowerType::invisibility;
    Ref<Image> FillerImage;
    Ref<Button> PowerButton;
    Ref<PostProcessVolume> GlobalVolume;
    Tween effectFade;
    LayerMask MaskForNon_Detection, MaskForDetection;

    bool useTutthroughHere = false;
    /// The preference that says the video has been seen.
    std::string PrefVal;
    std::string PlayerForVideo, PowerMsg;
    Ref<VideoPlayer> PlayerVideo;
    Ref<Text> PowerMsgContainer;
    Ref<Object> PanelForContainingTheVideo;
    Ref<Button> Closing_Button;
    EventList OnCompleteTutEvent;
};

}  // namespace tiptoe
