#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Text;
class Widget;

/// A five-second countdown every five minutes, on the levels that ask for it. Nothing follows it.
class PracticeAds : public Component {
public:
    static void Describe(Type<PracticeAds>& type);

    void StartCoroutineAds();
    void StopCoroutineAds();
    void SetSubtitlePositionY(float newY);

private:
    Sequence AdsCoroutine();

    Ref<Object> infoBeforeAds;
    Ref<Text> timerAds;
    Ref<Widget> subtitles;
};

}  // namespace tiptoe
