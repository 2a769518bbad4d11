#pragma once

#include <optional>

#include "Game.h"
#include "core/player/FP_Body.h"
#include "engine/input/Key.h"
#include "engine/physics/CharacterController.h"

namespace tiptoe {
class Camera;
}

namespace tiptoe::playtest {

/// A pair of hands on the real controls: keys and mouse, or fingers on the touch widgets. It looks at the game as it
/// likes, but changes nothing except through them.
class Pilot {
public:
    explicit Pilot(Game& game);
    /// The body of the player that the controls drive now.
    static FP_BodyBase* InPlay();
    /// What that player sees through.
    static const Camera* View();

    /// Plays one frame of turning the view toward `gaze` and walking along `heading`; either may be zero.
    void Step(Vec3 gaze, Vec3 heading);
    /// Plays until he stands still.
    void Halt();
    /// Plays until the crosshair rests on the point that `aim` gives, which may move.
    void Face(const std::function<Vec3()>& aim);
    void SetCrouching(bool crouching);
    void SetRunning(bool running);
    void Interact();
    /// The hand as a person works it: E held for a moment, or a tap on the hand button.
    void Use();
    /// Takes the thing in that slot of the row in hand: its digit, or a tap on the slot.
    void ChooseSlot(int slot);
    /// Halts, and takes every finger off.
    void LetGo();

    /// The usable thing under the crosshair, or null.
    const Object* Hovered() const;
    Vec3 Feet() const;
    Vec3 Eyes() const;
    float Speed() const;
    /// How far he would go on after letting go.
    float StoppingDistance() const;
    const CharacterController& Capsule() const { return *body->controller; }
    /// The layers that stand in his way.
    LayerMask SolidLayers() const;
    /// Why he cannot walk just now, or nothing.
    std::string_view WhyFrozen() const;

private:
    /// Degrees to the right and up from where he looks to `gaze`.
    Vec2 TurnTo(Vec3 gaze) const;
    /// What he will still turn without further input.
    Vec2 TurnUnderWay() const;
    Vec2 DegreesPerUnit(std::string_view source) const;
    void Turn(Vec2 degrees);
    void Swipe(Vec2 pixels);
    void Push(Vec2 direction);
    /// The house's child at his own controls, rather than a player in a game on a screen.
    bool IsHouseChild() const;
    /// Where a finger goes down to look around.
    Vec2 LookAreaPoint() const;
    void TapHand();
    void PutLookFingerDown();
    bool MayLiftLookFinger() const;
    void Tap(Object& button);
    void TapAt(Vec2 point);
    void Tap(Key key);
    void Press(Key key, float seconds);

    Game& game;
    Ref<FP_BodyBase> body;
    Ref<FP_HeadBase> head;
    Ref<FP_ControlBase> control;
    bool byTouch;

    std::optional<Vec2> lookFinger;
    float lookFingerDownAt = 0;
    Vec2 lookFingerDownPoint{0};
    /// A swipe takes one frame longer than the mouse to reach the head.
    Vec2 lastSwipedDegrees{0};
    bool holdsStick = false, holdsRun = false;
};

}  // namespace tiptoe::playtest
