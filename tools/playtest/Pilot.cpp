/*
 * Plays the player as a person would, through keys and mouse or through fingers on the screen,
 * chosen once from the control's mobile setting. Step is the core: it turns the head towards a
 * gaze, pushes along a heading and plays one frame, and Face repeats it until the view rests on
 * its aim. The head smooths its input, so turning works with what is still under way as well as
 * with the angle left. Fingers, stick and run key stay down between steps, and LetGo is what
 * brings them all up.
 */
#include "Pilot.h"

#include "Failure.h"
#include "Targets.h"
#include "core/interactions/InteractionRaycaster.h"
#include "core/player/FP_Button.h"
#include "core/player/FP_Control.h"
#include "core/player/FP_Head.h"
#include "core/player/FP_Joystick.h"
#include "core/player/FP_Lookpad.h"
#include "engine/assets/Content.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"

namespace tiptoe::playtest {
namespace {

/// Clear of the fingers that a script numbers itself.
enum Finger { kLookFinger = 90, kStickFinger, kRunFinger, kTapFinger };

/// The share of the look input that a head smooths in at each frame.
float Smoothing(const FP_HeadBase& head) { return head.smooth / Game::kFrameRate; }
/// With more than this under way, the head would lose some of it to its limit on a frame's turn.
float MostUnderWay(const FP_HeadBase& head) { return 0.9f * FP_HeadBase::kMostYawPerFrame / Smoothing(head); }
// Degrees off the aim that count as on it, and that are forgiven when time runs out because the
// target moves.
constexpr float kOnTarget = 0.15f, kOnMovingTarget = 5;
constexpr float kLongestTurn = 2.5f;

/// A shorter press on the screen that stays put would count as a tap on whatever lies under the finger.
constexpr float kNoTap = 0.55f;
/// Pixels that make a press a swipe, with some to spare.
float NoTapTravel() { return 1.5f * InteractionRaycaster::kTapSlop * Device::Current().ScreenSize().y; }
/// A key is held when the way lies less than 67.5 degrees from its direction.
constexpr float kKeyShare = 0.383f;
// Below this speed, in metres a second, he stands; Halt waits no longer than this many seconds for
// it.
constexpr float kStill = 0.02f, kLongestHalt = 1;
/// Seconds at full speed that the slowing down amounts to.
constexpr float kKeyCoasting = 0.06f, kStickCoasting = 0.02f;
/// How long a person holds a key to use something.
constexpr float kKeyPress = 0.1f;

Vec2 Reach(const Object& widget) {
    const Ui::Location location = Ui::Locate(widget);
    if (!location) throw Failure("{} {}", widget.Path(), location.problem);
    return location.point;
}

}  // namespace

FP_BodyBase* Pilot::InPlay() {
    // The house's child, unless he sits at the computer while another player walks in its game.
    for (FP_BodyBase* candidate : FindAll<FP_BodyBase>()) {
        const auto* control = candidate->Owner().Get<FP_ControlBase>();
        if (control && control->enableController && !candidate->Owner().Get<FP_Control>()) return candidate;
    }
    return Find<FP_Body>();
}

const Camera* Pilot::View() {
    const FP_BodyBase* body = InPlay();
    const auto* head = body ? body->Owner().Get<FP_HeadBase>() : nullptr;
    const Camera* camera = head ? head->headBob.MainCamera->Get<Camera>() : nullptr;
    return camera ? camera : Camera::Main();
}

Pilot::Pilot(Game& game) : game(game), body(InPlay()) {
    if (!body) throw Failure("there is no active player");
    head = body->Owner().Require<FP_HeadBase>();
    control = body->Owner().Require<FP_ControlBase>();
    byTouch = control->enableMobileInput;
}

const Object* Pilot::Hovered() const { return control->_scriptInteractionRaycaster->Hovered(); }
// The height comes from the lowest point of the capsule, not from the body's own position.
Vec3 Pilot::Feet() const { return Flat(body->Owner().Position()) + kUp * Capsule().WorldBounds().min.y; }
Vec3 Pilot::Eyes() const { return head->headBob.MainCamera->Position(); }
float Pilot::Speed() const { return Length(Flat(Capsule().Velocity())); }
float Pilot::StoppingDistance() const { return Speed() * (byTouch ? kStickCoasting : kKeyCoasting); }

LayerMask Pilot::SolidLayers() const { return Physics::LayersTouchedBy(body->Owner().GetLayer()); }

// Empty means that he can be moved. The body comes first because the other tests read through it,
// and a scene change can take it away during a frame.
std::string_view Pilot::WhyFrozen() const {
    if (!body) return "the scene has changed";
    if (!body->IsRunning()) return "the player is switched off";
    if (Time::Scale() == 0) return "the game is paused";
    if (!control->enableController || !control->move) return "the game has taken the controls away";
    if (!byTouch && !Cursor::IsCaptured()) return "the mouse is not captured";
    return {};
}

void Pilot::Step(Vec3 gaze, Vec3 heading) {
    // A finger that has just been put down has not moved yet, so this frame turns nothing but can
    // still push.
    if (byTouch && !lookFinger) {
        PutLookFingerDown();
    } else {
        // Without a gaze the wanted turn is the one under way, so nothing is added and the head
        // coasts to rest.
        const Vec2 wanted =
            gaze == Vec3(0) ? TurnUnderWay() : glm::clamp(TurnTo(gaze), -MostUnderWay(*head), MostUnderWay(*head));
        // Only the difference is fed in. Feeding the whole angle every frame would count the
        // coasting part again and swing past the aim.
        Turn(wanted - TurnUnderWay());
    }
    const Vec3 local = body->Owner().DirectionToLocal(Normalized(Flat(heading)));
    Push({body->invertHorizontalMovement ? -local.x : local.x, local.z});
    game.Frames();
}

Vec2 Pilot::TurnTo(Vec3 gaze) const {
    // The pitch is held to the head's limits, so a gaze beyond them counts as met at the limit:
    // with a maximum of 60 degrees, one at 80 asks for 60. Otherwise Face would wait for a turn
    // that cannot happen.
    const float pitch = std::clamp(Degrees(std::atan2(gaze.y, Length(Flat(gaze)))), head->minimumY, head->maximumY);
    return {SignedAngle(Flat(body->Owner().Forward()), Flat(gaze), kUp), pitch - head->rotationY};
}

Vec2 Pilot::TurnUnderWay() const {
    // With s smoothed in per frame, a share of 1 - s is left after each, and the turns still to
    // come add up to (1 - s) / s times the present one. At s = 0.25 that is three times as much.
    const Vec2 coasting = head->lookAt * head->LookSensitivity * (1 - Smoothing(*head)) / Smoothing(*head);
    return coasting * Vec2(head->invertXAxis ? -1 : 1, 1) + lastSwipedDegrees;
}

// Degrees that the head turns in the end for one unit of input, by the project's own axis
// settings. Inverted, the yaw comes out negative, and dividing by it in Turn mirrors the movement
// to match.
Vec2 Pilot::DegreesPerUnit(std::string_view source) const {
    const Node& axes = Content::Yaml("project.yaml")["input"]["axes"];
    const Vec2 perUnit{Reader().Read<Vec2>(axes["Mouse X"][source]).x, Reader().Read<Vec2>(axes["Mouse Y"][source]).y};
    return perUnit * head->Speed_Head * head->LookSensitivity * Vec2(head->invertXAxis ? -1 : 1, 1);
}

void Pilot::Turn(Vec2 degrees) {
    if (byTouch) {
        // Both axes are measured in screen heights. If a full height turned him 180 degrees on a
        // screen 1080 pixels high, 30 degrees would take 180 pixels.
        const Vec2 perPixel = DegreesPerUnit("perScreenSwiped") / Device::Current().ScreenSize().y;
        const Vec2 from = *lookFinger;
        Swipe(degrees / perPixel);
        // Taken from where the finger really went, as the screen's edge may have cut the swipe
        // short; a lifted finger gives zero.
        lastSwipedDegrees = (lookFinger.value_or(from) - from) * perPixel;
    } else {
        InputFeed::MouseMotion(degrees / DegreesPerUnit("perMouseCount"));
    }
}

void Pilot::Swipe(Vec2 pixels) {
    const Vec2 wanted = *lookFinger + pixels;
    const Vec2 onScreen = glm::clamp(wanted, Vec2(0), Device::Current().ScreenSize());
    // When the edge leaves less than half of the swipe, the finger is lifted, and the next Step
    // puts it down afresh. Starting 100 pixels from the edge, a swipe of 150 towards it goes as
    // far as it can, while one of 300 lifts. If lifting would count as a tap, the finger stays
    // down at the edge.
    if (onScreen != wanted && Length(onScreen - *lookFinger) < Length(pixels) / 2 && MayLiftLookFinger()) {
        InputFeed::FingerUp(kLookFinger);
        lookFinger.reset();
    } else {
        lookFinger = onScreen;
        InputFeed::FingerMove(kLookFinger, onScreen);
    }
}

void Pilot::PutLookFingerDown() {
    lookFinger = lookFingerDownPoint = LookAreaPoint();
    lookFingerDownAt = Time::RealNow();
    InputFeed::FingerDown(kLookFinger, *lookFinger);
}

bool Pilot::MayLiftLookFinger() const {
    if (Time::RealNow() - lookFingerDownAt > kNoTap) return true;
    // Measured straight from where it went down, so a finger that wandered and came back has not
    // travelled.
    return lookFinger && Length(*lookFinger - lookFingerDownPoint) > NoTapTravel();
}

void Pilot::Push(Vec2 direction) {
    if (!byTouch) {
        // Keys know eight directions: straight diagonals, 0.71 each way, hold two keys, while 0.2
        // sideways and 0.98 ahead hold W alone. Keys outside the direction are released by the
        // same calls.
        InputFeed::SetKey(Key::W, direction.y > kKeyShare);
        InputFeed::SetKey(Key::S, direction.y < -kKeyShare);
        InputFeed::SetKey(Key::D, direction.x > kKeyShare);
        InputFeed::SetKey(Key::A, direction.x < -kKeyShare);
        return;
    }
    // The stick gets a finger at the first real push. From then on no direction means the stick's
    // middle, with the finger still down.
    if (!holdsStick && direction == Vec2(0)) return;
    const FP_Joystick& stick = *body->mobileInputs.moveJoystick;
    if (!std::exchange(holdsStick, true)) InputFeed::FingerDown(kStickFinger, Reach(stick.Owner()));
    if (const auto point = stick.Owner().Require<Widget>().ScreenPoint(direction * stick.dragRadius)) {
        InputFeed::FingerMove(kStickFinger, *point);
    }
}

void Pilot::Halt() {
    for (int frame = 0; frame < Game::FramesIn(kLongestHalt) && WhyFrozen().empty(); ++frame) {
        Push(Vec2(0));
        game.Frames();
        // No swipe was made in this frame, so none may be counted as under way.
        lastSwipedDegrees = Vec2(0);
        // Both the input and the capsule must have come to rest. The body is tested again because
        // the frame may have changed the scene.
        if (body && body->move == Vec2(0) && Speed() < kStill) return;
    }
}

void Pilot::Face(const std::function<Vec3()>& aim) {
    const auto miss = [&] { return Length(TurnTo(aim() - Eyes())); };
    for (int frame = 0; frame < Game::FramesIn(kLongestTurn); ++frame) {
        // Being on target is not enough: with a turn still under way the head would drift off
        // again.
        if (miss() < kOnTarget && Length(TurnUnderWay()) < kOnTarget) return;
        Step(aim() - Eyes(), Vec3(0));
    }
    // After 150 frames a view 3 degrees off is accepted, one 8 degrees off is a failure.
    if (miss() > kOnMovingTarget) throw Failure("the view does not turn there: it is {:.0f} degrees off", miss());
}

void Pilot::Tap(Object& button) { TapAt(Reach(button)); }

void Pilot::TapAt(Vec2 point) {
    InputFeed::FingerDown(kTapFinger, point);
    game.Frames(2);
    InputFeed::FingerUp(kTapFinger);
    game.Frames();
    lastSwipedDegrees = Vec2(0);
}

void Pilot::Tap(Key key) {
    for (const bool held : {true, false}) {
        InputFeed::SetKey(key, held);
        game.Frames();
    }
}

void Pilot::Press(Key key, float seconds) {
    InputFeed::SetKey(key, true);
    game.Play(seconds);
    InputFeed::SetKey(key, false);
    game.Frames();
}

void Pilot::SetCrouching(bool crouching) {
    // The key and the button both toggle, so he is asked how he stands first; the same question
    // afterwards shows whether the game allowed it.
    if (body->IsCrouching() == crouching) return;
    if (byTouch) {
        Tap(body->mobileInputs.crouchButton->Owner());
    } else {
        Tap(Key::C);
    }
    if (body->IsCrouching() != crouching) throw Failure("he may not {} now", crouching ? "crouch" : "stand up");
}

void Pilot::SetRunning(bool running) {
    // Only a change reaches the input, so the run finger is not put down twice.
    if (std::exchange(holdsRun, running) == running) return;
    if (!byTouch) {
        InputFeed::SetKey(Key::LeftShift, running);
    } else if (running) {
        InputFeed::FingerDown(kRunFinger, Reach(body->mobileInputs.runButton->Owner()));
    } else {
        InputFeed::FingerUp(kRunFinger);
    }
}

bool Pilot::IsHouseChild() const { return body->Owner().Get<FP_Control>(); }

Vec2 Pilot::LookAreaPoint() const {
    if (IsHouseChild()) return Reach(ObjectNamed("Look Area"));
    // His look pad cannot be seen: a finger goes to the middle of the view that it lies over, where the crosshair is.
    const FP_Lookpad* pad = body->mobileInputs.lookPad.Get();
    if (!pad || !pad->Owner().Parent()) throw Failure("{} has no look pad", body->Owner().Path());
    const Vec2 point = Reach(*pad->Owner().Parent());
    // Whatever lies on top would get the finger, so the look pad itself must be uppermost at that
    // point.
    if (const Object* top = Ui::ObjectAt(point); top != &pad->Owner()) {
        throw Failure("{} is covered by {}", pad->Owner().Path(), top ? top->Path() : "nothing");
    }
    return point;
}

// A player without a hand button uses what lies under a tap on his look pad.
void Pilot::Interact() { byTouch ? TapHand() : Tap(Key::E); }

void Pilot::Use() { byTouch ? TapHand() : Press(Key::E, kKeyPress); }

void Pilot::TapHand() { IsHouseChild() ? Tap(ObjectNamed("Interact Button")) : TapAt(LookAreaPoint()); }

void Pilot::ChooseSlot(int slot) {
    if (slot < 1 || slot > 9) throw Failure("there is no slot {}", slot);
    if (byTouch) {
        Tap(ObjectNamed(IsHouseChild() ? fmt::format("Slots/Slot {}", slot)
                                       : fmt::format("Vesk Slots/Vesk Slot {}", slot)));
    } else {
        // Slot 4 is three keys after Digit1, which needs the digit keys to follow one another in
        // Key.
        Press(Key::Digit1 + (slot - 1), 0);
    }
}

void Pilot::LetGo() {
    // He stops while the fingers are still down. The look finger then waits until lifting it is no
    // tap, which might use what lies under it.
    Halt();
    // Halt pushes nothing when he is frozen already, so the walking keys are released here in any
    // case.
    if (!byTouch) Push(Vec2(0));
    while (lookFinger && !MayLiftLookFinger()) game.Frames();
    SetRunning(false);
    if (std::exchange(holdsStick, false)) InputFeed::FingerUp(kStickFinger);
    if (std::exchange(lookFinger, std::nullopt)) InputFeed::FingerUp(kLookFinger);
    game.Frames();
}

}  // namespace tiptoe::playtest
