// Screenshots, and a free camera to take them with.

#include "Photographer.h"
#include "Targets.h"
#include "Verbs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace tiptoe::playtest {
namespace {

/// Over every camera of the game.
constexpr float kTopmostDepth = 1000;
/// A long lens, which shows a model's proportions truly.
constexpr float kPortraitFieldOfView = 35;
constexpr float kWidestFieldOfView = 75;
/// Yaw from the model's front, and pitch.
constexpr Vec2 kThreeQuarterView{30, 20};

struct FreeView {
    Ref<Object> object;
};

void CloseView() {
    const Ref<Object> view = std::exchange(PerRun<FreeView>().object, {});
    if (!view) return;
    view->SetActive(false);
    view->Destroy();
}

/// It leaves out the layers that the game's own camera does.
Camera& OpenView() {
    const Camera* game = Camera::Main();
    const LayerMask seen = game ? game->cullingMask : LayerMask::All();
    Object& view = Object::Create("Free View");
    PerRun<FreeView>().object = view;
    return view.Add<Camera>([seen](Camera& camera) {
        camera.depth = kTopmostDepth;
        camera.cullingMask = seen;
    });
}

void ViewFromPoint(Words& words) {
    const Vec3 position = words.Triple("a position");
    const Vec2 angles = words.Pair("yaw and pitch");
    Camera& camera = OpenView();
    camera.Owner().SetPose(position, Euler(angles.y, angles.x, 0));
    if (!words.AtEnd()) camera.fieldOfView = words.Number("a field of view");
}

void ViewModel(Words& words) {
    const Object& model = ObjectNamed(words.Text("an object"));
    const Vec2 angles = words.AtEnd() ? kThreeQuarterView : words.Pair("yaw and pitch");
    Bounds bounds;
    for (MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) bounds.Include(renderer->WorldBounds());
    if (bounds.IsEmpty()) throw Failure("{} has no model to look at", model.Path());
    const float fitting = Length(bounds.Size()) / 2 / std::sin(Radians(kPortraitFieldOfView / 2));
    const float distance = words.AtEnd() ? fitting : words.Number("a distance");

    Camera& camera = OpenView();
    const Quat rotation = Euler(angles.y, model.WorldEuler().y + 180 + angles.x, 0);
    camera.Owner().SetPose(bounds.Center() - rotation * kForward * distance, rotation);
    // From nearer, as inside a room, a wider lens shows as much.
    camera.fieldOfView =
        std::clamp(kPortraitFieldOfView * fitting / distance, kPortraitFieldOfView, kWidestFieldOfView);
}

void View(Game& game, Words& words) {
    if (!game.HasStarted()) throw Failure("open a scene first");
    CloseView();
    if (!words.Accept("off")) words.AtNumber() ? ViewFromPoint(words) : ViewModel(words);
}

void Shot(Game& game, Words& words) {
    const std::string file = words.Text("a file name");
    const bool withInterface = !words.Accept("world");
    if (Photographer* photographer = game.GetPhotographer()) photographer->Shoot(file, withInterface);
}

}  // namespace

VerbList ViewVerbs() {
    return {
        {"shot", "FILE.png [world]", Shot},
        {"view", "X Y Z YAW PITCH [FOV] | OBJECT [YAW PITCH [DISTANCE]] | off", View, Verb::Kind::Shortcut},
    };
}

}  // namespace tiptoe::playtest
