// Clicks, taps and drags.

#include "Condition.h"
#include "Targets.h"
#include "Verbs.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "engine/ui/Ui.h"

namespace tiptoe::playtest {
namespace {

/// The finger for taps and drags, clear of those that a script numbers itself.
constexpr int kSpareFinger = 99;
/// Enough to step a dial round once or twice.
constexpr int kMostClicks = 12;

/// `screen X Y`, `WIDGET` or `WIDGET at X Y`, in shares of the screen or the widget from its bottom left.
/// A widget that is to be pressed has to be within the player's reach.
Vec2 ParsePlace(Words& words, bool toPress) {
    if (words.Accept("screen")) return words.Pair("shares of the screen") * Device::Current().ScreenSize();
    const Object& widget = ObjectNamed(words.Text("a widget"));
    const Ui::Location location =
        Ui::Locate(widget, words.Accept("at") ? words.Pair("shares of the widget") : Vec2(0.5f));
    if (toPress ? !location : !Ui::IsVisible(widget)) throw Failure("{} {}", widget.Path(), location.problem);
    if (toPress && Cursor::IsCaptured()) throw Failure("the mouse is captured, so it cannot reach {}", widget.Path());
    return location.point;
}

/// A finger on a phone, else the mouse.
int UsualPointer() { return Device::Current().IsMobile() ? kSpareFinger : kLeftMouse; }

void Press(Game& game, int pointer, Vec2 point) {
    if (Input::FindPointer(pointer) && !Input::FindPointer(pointer)->wentUp) throw Failure("it is down already");
    if (pointer >= 0) {
        InputFeed::FingerDown(pointer, point);
    } else {
        InputFeed::MouseTo(point);
        InputFeed::SetMouseButton(pointer, true);
    }
    game.Frames();
}

Vec2 HeldAt(int pointer) {
    const Pointer* held = Input::FindPointer(pointer);
    if (!held || held->wentUp) throw Failure("it is not down");
    return held->position;
}

void Lift(Game& game, int pointer) {
    pointer >= 0 ? InputFeed::FingerUp(pointer) : InputFeed::SetMouseButton(pointer, false);
    game.Frames();
}

/// `by RIGHT UP` in pixels or `to PLACE`, then perhaps `over SECONDS`.
void Move(Game& game, int pointer, Words& words) {
    const Vec2 from = HeldAt(pointer);
    const bool relative = words.Accept("by");
    if (!relative) words.Expect("to");
    const Vec2 to = relative ? from + words.Pair("pixels right and up") : ParsePlace(words, false);
    const int frames = Game::FramesIn(words.Accept("over") ? words.Seconds() : Game::kUsualGesture);
    for (int frame = 1; frame <= frames; ++frame) {
        const Vec2 point = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        pointer >= 0 ? InputFeed::FingerMove(pointer, point) : InputFeed::MouseTo(point);
        game.Frames();
    }
}

/// With `until`, clicks as often as it takes, and not at all when it holds already.
void Click(Game& game, Words& words) {
    const int pointer = words.Accept("right") ? kRightMouse : UsualPointer();
    const Words place = words;
    ParsePlace(words, false);
    const std::optional<float> seconds = words.Accept("for") ? std::optional(words.Seconds()) : std::nullopt;
    const Condition until = words.Accept("until") ? ParseCondition(game, words) : Condition();
    for (int clicks = 0; !until || !until().holds; ++clicks) {
        if (clicks == kMostClicks) throw Failure("after {} clicks, {}", clicks, until().finding);
        Words again = place;
        Press(game, pointer, ParsePlace(again, true));
        if (seconds) game.Play(*seconds);
        Lift(game, pointer);
        if (!until) return;
    }
}

void Hover(Game& game, Words& words) {
    InputFeed::MouseTo(ParsePlace(words, true));
    game.Frames();
}

void Drag(Game& game, Words& words) {
    Press(game, UsualPointer(), ParsePlace(words, true));
    Move(game, UsualPointer(), words);
    Lift(game, UsualPointer());
}

void Finger(Game& game, Words& words) {
    const int finger = words.Whole("the finger's number");
    if (words.Accept("down")) {
        Press(game, finger, ParsePlace(words, true));
    } else if (words.Accept("move")) {
        Move(game, finger, words);
    } else {
        words.Expect("up");
        HeldAt(finger);
        Lift(game, finger);
    }
}

}  // namespace

VerbList PointerVerbs() {
    return {
        {"click", "[right] PLACE [for SECONDS] [until CONDITION]", Click},
        {"hover", "PLACE", Hover},
        {"drag", "PLACE (by RIGHT UP | to PLACE) [over SECONDS]", Drag},
        {"finger", "N down PLACE | N move (by RIGHT UP | to PLACE) [over SECONDS] | N up", Finger},
    };
}

}  // namespace tiptoe::playtest
