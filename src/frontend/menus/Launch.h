#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/time/Tween.h"

namespace tiptoe {

class Canvas;
class CanvasGroup;
struct SceneLoad;

/// The first scene's start: the screen stays awake, and the loading screen opens the main menu.
class Splash : public Component {
public:
    static void Describe(Type<Splash>&) {}

    void OnStart() override;
};

/// The panel that the HUD shows while the customisation opens or closes over the house. Lasts the run.
class LoaderScreen : public Component {
public:
    static void Describe(Type<LoaderScreen>& type);
    static inline Ref<LoaderScreen> instance;

    void OnCreate() override;

    Ref<Object> LoadScreenPanel;
    Ref<tiptoe::Canvas> Canvas;
};

/// Fades a loading picture out once the next scene is ready, and not before a least time.
class Loading : public Component {
public:
    static void Describe(Type<Loading>& type);
    static inline Ref<Loading> instance;

    void OnCreate() override;
    void Load(std::string name, float delay, float startDelay) {
        loading.Restart(*this, Loads(name, delay, startDelay));
    }

    /// The loading picture, with a canvas group.
    Ref<Object> LoadingScreen;

private:
    Sequence Loads(std::string name, float delay, float startDelay);

    std::shared_ptr<SceneLoad> _asyncLoad;
    SequenceSlot loading;
    Tween fade;
};

/// A warning that is agreed to as soon as it shows.
class MenuWarning : public Component {
public:
    static void Describe(Type<MenuWarning>& type);
    static bool HasAgreed();

    void OnStart() override { Agree(); }
    void Agree();
};

/// Shows its objects when created.
class CityActivator : public Component {
public:
    static void Describe(Type<CityActivator>& type);
    void OnCreate() override;

    List<Ref<Object>> Cities;
};

class EventTriggers : public Component {
public:
    static void Describe(Type<EventTriggers>& type);
    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnDisable() override { OnDisableEvent.Invoke(); }

    EventList OnEnableEvent, OnDisableEvent;
};

/// Whether the player came by the menus in this run, which then have offered the difficulty and the language: the
/// house's title invokes `onFromMenus` to leave out what the menus set already.
class MenuRoad : public Component {
public:
    static void Describe(Type<MenuRoad>& type);
    static bool Travelled();
    static void Travel();

    void OnStart() override;

    EventList onFromMenus;
};

/// A marker, with no behaviour.
class StartCursor : public Component {
public:
    static void Describe(Type<StartCursor>&) {}
};

}  // namespace tiptoe
