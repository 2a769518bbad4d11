#pragma once

// What ties cutscenes to the game.

#include "engine/scene/Component.h"

namespace tiptoe {

class Button;
class Director;

/// Plays and skips one cutscene.
class TimelineController : public Component {
public:
    static void Describe(Type<TimelineController>& type);

    void SetPlayerAndPlay();
    void SkipCutScene();

private:
    Ref<Director> director;
};

/// Serves the buttons that skip, pause and resume cutscenes.
class SkipTimeline : public Component {
public:
    static void Describe(Type<SkipTimeline>& type);

    /// Skips the first that is playing.
    void Skip();
    void DirectorPause();
    // These act on the one paused last, if there is one.
    void SkipNew();
    void TwoXPlayback();

private:
    List<Ref<Director>> playableDirectors;
    bool IsTwoXPlayingBack = false;
    Ref<Button> twoXspeedBtn;
    Ref<Director> Gotten_Director;
};

}  // namespace tiptoe
