#pragma once

#include "characters/others/Walker.h"
#include "core/services/SceneInstance.h"
#include "engine/base/Event.h"

namespace tiptoe {

class AI_LookAt;
class AudioListener;
class AudioSource;
class Camera;
class EventMaganger;
class PhraseGroup;
class Renderer;

/// The player's friend: he chats on the title screen, runs off when the game starts and leads the door ending.
class Zavaru : public Walker {
public:
    static void Describe(Type<Zavaru>& type);
    /// Null in a scene without him.
    static Zavaru* Instance();

    void OnCreate() override;
    void OnUpdate() override;
    void OnCheckContent() override;

    /// Also sends the neighbour out of sight.
    void StartRunaway();
    void DisableState();
    void StartDelayDisableState(float seconds) { CallLater("DisableState", seconds); }
    void ZavaruReset();

    static constexpr int kEndingLine = 112, kNewYearLine = 158;

    /// Raised as he takes over in the door ending, before the player's controller goes: the house shows the player's
    /// own child running out with him, and looks through its camera.
    static Event<>& OnEndingDoor();
    /// Raised once in the door ending, when he has all but reached the way out with the player's child: the game is
    /// won.
    static Event<>& OnLedOut();

    // What the game flow switches when the view passes to him.
    Ref<Camera> fpCamera;
    Ref<AudioListener> fpListener;
    Ref<Renderer> head;
    /// Where he runs in the door ending.
    Ref<WayPoint> currentWayPoint;

    Ref<EventMaganger> eventManager;
    Ref<AI_LookAt> lookAt;
    Ref<AudioSource> mouth;
    Ref<PhraseGroup> phraseGroup;

private:
    static inline SceneInstance<Zavaru> instance;
};

}  // namespace tiptoe
