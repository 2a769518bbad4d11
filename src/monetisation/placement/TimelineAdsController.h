#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Button;
class Director;
class Image;
class Text;

/// The overlay of a cutscene: its running time, the skip buttons and, the very first time, a hint about them.
class TimelineAdsController : public Component {
public:
    static void Describe(Type<TimelineAdsController>& type);
    /// The first created.
    static inline Ref<TimelineAdsController> Instance;

    void OnCreate() override;
    void IsTimelineBeingPlayed(Director& director, bool IsPlaying);
    void SkipCutscene();

    /// Whether skipping this cutscene may cost an ad.
    bool CanPlayAd = true;

private:
    void checkForToturial();
    Sequence TimelineTimer();

    Ref<Object> timelinePanel, Toturial;
    Ref<Text> DurationTxt;
    Ref<Button> SkipBtn, SkipBigBtn;
    Ref<Image> BgImage;
    Ref<Director> playableDirector;
    bool IsTimelinePlaying = false;
    /// 0 while the hint is up, else 1.
    int MissCount = 1;
    SequenceSlot timer;
};

/// Beside a director: has the overlay shown while it plays.
class TolvPlayable : public Component {
public:
    static void Describe(Type<TolvPlayable>& type);

    void OnCreate() override;
    void OnStart() override;
    void playCutscene();

private:
    void OnPlayed();
    void OnStopped();

    Ref<Director> playableDirector;
    bool PlayOnAwake = false, CanPlayAd = true;
};

}  // namespace tiptoe
