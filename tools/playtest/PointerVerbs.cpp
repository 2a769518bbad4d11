// Clicks, taps and drags.

#include "Condition.h"
#include "Targets.h"
#include "Verbs.h"
#include "core/player/TouchFeeds.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"

namespace tiptoe::playtest {
namespace {

/// The finger for taps and drags, clear of those that a script numbers itself.
constexpr int kSpareFinger = 99;
/// Enough to step a dial round once or twice.
constexpr int kMostClicks = 12;

/// What may lie between the eye and a point of an object's surface without hiding it.
constexpr float kSurfaceGap = 0.02f;

/// `world OBJECT [at X Y Z]`: the pixel where the player sees the middle of the object's collider, or a point in the
/// object's own space. It has to be drawn, on the screen, and neither behind something solid nor under a widget but
/// the phone's look area, whose taps reach the world.
Vec2 WorldPlace(Words& words) {
    const Object& object = ObjectNamed(words.Text("an object"));
    const std::optional<Vec3> local = words.Accept("at") ? std::optional(words.Triple("a point of it")) : std::nullopt;
    const Vec2 pixel = PixelOf(object, local);
    if (const Object* widget = Ui::ObjectAt(pixel); widget && !widget->Get<TouchLookArea>()) {
        throw Failure("{} is covered by {}", object.Path(), widget->Path());
    }
    ExpectInSight(object, local, pixel);
    if (Cursor::IsCaptured()) throw Failure("the mouse is captured, so it cannot reach {}", object.Path());
    return pixel;
}

/// `screen X Y`, `WIDGET` or `WIDGET at X Y`, in shares of the screen or the widget from its bottom left, or `world`
/// and a thing in the world. A widget that is to be pressed has to be within the player's reach.
Vec2 ParsePlace(Words& words, bool toPress) {
    if (words.Accept("screen")) return words.Pair("shares of the screen") * Device::Current().ScreenSize();
    if (words.Accept("world")) return WorldPlace(words);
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

namespace {

Vec3 PointOf(const Object& object, std::optional<Vec3> local) {
    const Collider* collider = object.Get<Collider>();
    return local ? object.PointToWorld(*local) : collider ? collider->WorldBounds().Center() : object.Position();
}

const Camera& MainCamera() {
    const Camera* camera = Camera::Main();
    if (!camera) throw Failure("nothing is seen: there is no camera");
    return *camera;
}

}  // namespace

Vec2 PixelOf(const Object& object, std::optional<Vec3> local) {
    const Camera& camera = MainCamera();
    const auto drawn = [&] {
        const auto shown = [](const Renderer* renderer) { return renderer->IsRunning(); };
        return std::ranges::any_of(object.GetAllInChildren<Renderer>(), shown);
    };
    if (!object.IsActive() || !drawn()) throw Failure("{} is hidden", object.Path());
    const Vec3 point = PointOf(object, local);
    const Vec2 screen = Device::Current().ScreenSize();
    const Vec3 pixel = camera.WorldToScreenPoint(point);
    if (!camera.HasInView(point) || pixel.x < 0 || pixel.y < 0 || pixel.x > screen.x || pixel.y > screen.y) {
        throw Failure("{} is off the screen", object.Path());
    }
    return Vec2(pixel);
}

void ExpectInSight(const Object& object, std::optional<Vec3> local, Vec2 pixel) {
    const Vec3 point = PointOf(object, local);
    const Ray ray = MainCamera().ScreenPointToRay(pixel);
    std::vector<RayHit> hits;
    const float gap = glm::distance(ray.origin, point) - kSurfaceGap;
    Physics::RaycastAll(hits, ray.origin, ray.direction, gap, Physics::kDefaultLayers, Triggers::Ignore);
    // Seen where the ray meets the thing itself before anything else, even if its middle lies behind more.
    if (!hits.empty() && !hits[0].object->IsInside(object)) {
        throw Failure("{} is hidden behind {}", object.Path(), hits[0].object->Path());
    }
}

VerbList PointerVerbs() {
    return {
        {"click", "[right] PLACE [for SECONDS] [until CONDITION]", Click},
        {"hover", "PLACE", Hover},
        {"drag", "PLACE (by RIGHT UP | to PLACE) [over SECONDS]", Drag},
        {"finger", "N down PLACE | N move (by RIGHT UP | to PLACE) [over SECONDS] | N up", Finger},
    };
}

}  // namespace tiptoe::playtest
