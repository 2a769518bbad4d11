#pragma once

#include "characters/framework/WayPoint.h"
#include "core/services/SceneInstance.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

class AudioListener;
class Camera;
class Controller_Animation;
class FP_Control;
class MixerAudio;
class PhraseGroup;

/// The player as the characters see him: where he is, and the means to freeze, move and reset him.
class PlayerState : public Component {
public:
    /// The order of `wayPoints`.
    enum Mark { kStart, kSquats, kRunning, kBroom, kMop, kToilet };

    static void Describe(Type<PlayerState>& type);
    /// The scene's, or else a new one.
    static PlayerState* Instance();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnCheckContent() override;

    /// Puts him back at the start. Nothing but another reset cuts this short.
    void ResetPlayer() { reset.Restart(*this, Reset()); }
    void StartGame();
    /// He can look around, but neither move, speak nor use anything.
    void Arrest();
    void TeleportFpControllerTo(Object& target);
    /// Teleports him, and turns him toward the mark's look-at point.
    void PutOnMark(Mark mark);

    // The game cannot be paused from any of these until CanPause.
    void BlackScreenFadeIn() { PlayBlackScreen("FadeIn", onDarken); }
    void BlackScreenBlack() { PlayBlackScreen("Black", {}); }
    void BlackScreenFadeOut();
    void BlackScreenFadeInOut();
    void CantPause() { LockPause(true); }
    void CanPause() { LockPause(false); }

    void SetCurrentPlace(std::string_view name) { currentPlace = name; }
    void SetEscapedGate() { isEscapedGate = true; }
    void ToggleIsPlayerAtHome(bool on) { isPlayerAtHome = on; }

    // What he says, each once in a game.
    void HintToBigNoise();
    void ReactionToFailedCheck();
    void ReactionToArrest();
    void ReactionToBackrooms();
    /// Ends a hint or a reaction that is under way.
    void StopStateCoroutine() { stateCoroutine.Stop(); }

    Ref<Camera> fpCamera;
    Ref<AudioListener> fpListener;
    Ref<FP_Control> fP_Control;
    Ref<PhraseGroup> phraseGroup;
    std::string currentPlace = "Mainroom";
    bool isPlayerAtHome = false, isEscapedDoor = false, isEscapedGate = false;

private:
    void PlayBlackScreen(std::string_view clip, const EventList& cover);
    void LockPause(bool locked);
    void StartStateCoroutine(Sequence sequence);
    void AllowMoving(bool allowed);
    Sequence Reset();
    Sequence HintAfterBigNoise();
    Sequence ReactToFailedCheck();

    static inline SceneInstance<PlayerState> _instance;
    Ref<MixerAudio> mixerAudio;
    Ref<Controller_Animation> blackScreen;
    /// The black screen's clips show nothing; the scene covers and uncovers the view from these.
    EventList onDarken, onUncover;
    Ref<Object> inventoryUI, teleportTarget;
    List<Ref<WayPointPlayer>> wayPoints;
    bool isReactedToBigNoise = false, isReactedToFailedCheck = false, isReactedToArrest = false;
    SequenceSlot reset, stateCoroutine;
};

}  // namespace tiptoe
