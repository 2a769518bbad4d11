// Reading what the player has in front of him: a text on the screen, or a figure on a thing in the world.

#include "Pilot.h"
#include "Targets.h"
#include "Verbs.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/scene/Find.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Ui.h"

namespace tiptoe::playtest {
namespace {

/// A figure drawn smaller than this many pixels is a blur.
constexpr float kLegiblePixels = 12;
/// Cosine of the widest angle to a figure's face at which it can still be made out.
constexpr float kMostSlant = 0.26f;
/// The figure itself sits a little in front of what carries it.
constexpr float kSurfaceGap = 0.03f;
/// Icons named so show the digit that ends their name.
constexpr std::string_view kDigitIcon = "digit";

/// Where along the line from `from` to `to`, as a share of it, the line enters the box; none if it misses.
std::optional<float> EntersBox(Vec3 from, Vec3 to, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], step = to[axis] - from[axis];
        if (std::abs(step) < 1e-6f) {
            if (start < box.min[axis] || start > box.max[axis]) return {};
            continue;
        }
        const float a = (box.min[axis] - start) / step, b = (box.max[axis] - start) / step;
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
        if (enter > leave) return {};
    }
    return enter;
}

/// Where along the line from `from` to `to`, as a share of it, the line crosses the triangle, from either side.
std::optional<float> CrossesTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 line = to - from, ab = b - a, ac = c - a;
    const Vec3 across = glm::cross(line, ac);
    const float determinant = glm::dot(ab, across);
    if (std::abs(determinant) < 1e-9f) return {};
    const Vec3 offset = from - a;
    const float u = glm::dot(offset, across) / determinant;
    const Vec3 up = glm::cross(offset, ab);
    const float v = glm::dot(line, up) / determinant;
    const float share = glm::dot(ac, up) / determinant;
    if (u < 0 || v < 0 || u + v > 1 || share < 0 || share > 1) return {};
    return share;
}

/// Glass, smoke and light beams do not hide what is behind them.
bool IsSeeThrough(const Material& material, const MeshVertex& corner) {
    return material.color.a < 1 || material.transparent || material.additive || corner.color.w < 1;
}

/// The nearest thing drawn across the line of sight, leaving out what the viewer carries about him: what the player
/// sees is what hides a figure, whether or not it has a collider.
const Object* DrawnAcross(Vec3 eyes, Vec3 end, const Object& viewer) {
    const Object* nearest = nullptr;
    float nearestShare = 1;
    for (MeshRenderer* drawn : FindAll<MeshRenderer>()) {
        const Object& object = drawn->Owner();
        const List<Asset<Material>>& materials = drawn->Materials();
        if (!drawn->IsRunning() || materials.empty() || object.IsInside(viewer)) continue;
        const std::optional<float> enters = EntersBox(eyes, end, drawn->WorldBounds());
        if (!enters || *enters >= nearestShare) continue;
        const Mesh& mesh = drawn->GetMesh();
        const Mat4 placement = object.WorldMatrix();
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const MeshVertex& first = mesh.vertices[mesh.indices[i]];
            const size_t slot = std::min<size_t>(first.slot, materials.size() - 1);
            if (IsSeeThrough(*materials[slot], first)) continue;
            const auto corner = [&](size_t k) {
                return Vec3(placement * Vec4(mesh.vertices[mesh.indices[k]].position, 1));
            };
            const std::optional<float> share = CrossesTriangle(eyes, end, corner(i), corner(i + 1), corner(i + 2));
            if (share && *share < nearestShare) {
                nearestShare = *share;
                nearest = &object;
            }
        }
    }
    return nearest;
}

/// The texts shown on a widget and its children, in the order they are drawn.
std::vector<std::string> TextsOn(const Object& widget) {
    if (!Ui::IsVisible(widget)) throw Failure("{} is not on the screen", widget.Path());
    std::vector<std::string> texts;
    for (const Ui::VisibleText& visible : Ui::VisibleTexts()) {
        if (visible.object->IsInside(widget)) texts.push_back(visible.text);
    }
    if (texts.empty()) throw Failure("{} shows no text", widget.Path());
    return texts;
}

/// What the sprite shows, when the player's camera has it in view, near enough, from the front and unhidden.
std::string FigureOn(const SpriteRenderer& figure) {
    const Object& object = figure.Owner();
    const Camera* camera = Pilot::View();
    if (!camera) throw Failure("nothing is seen: there is no camera");
    if (!figure.IsRunning()) throw Failure("{} is not drawn", object.Path());
    const Vec3 middle = object.Position(), eyes = camera->Owner().Position();
    if (!camera->HasInView(middle)) throw Failure("{} is not in view", object.Path());
    const float facing = glm::dot(object.Forward(), glm::normalize(middle - eyes));
    if (!figure.billboard && facing <= 0) throw Failure("{} is seen from behind", object.Path());
    if (!figure.billboard && facing < kMostSlant) throw Failure("{} is seen too much from the side", object.Path());
    const Vec3 halfHeight = object.Up() * (figure.size.y * object.WorldScale().y / 2);
    const float pixels =
        Length(Vec2(camera->WorldToScreenPoint(middle + halfHeight) - camera->WorldToScreenPoint(middle - halfHeight)));
    if (pixels < kLegiblePixels)
        throw Failure("{} is too small to read from here ({:.0f} pixels)", object.Path(), pixels);
    const Vec3 toFigure = middle - eyes;
    const float gap = Length(toFigure) - kSurfaceGap;
    if (const auto hit = Physics::Raycast(eyes, toFigure, gap, Physics::kDefaultLayers, Triggers::Ignore)) {
        throw Failure("{} is hidden behind {}", object.Path(), hit->object->Path());
    }
    const Object& viewer = camera->Owner().Root();
    if (const Object* drawn = DrawnAcross(eyes, eyes + Normalized(toFigure) * gap, viewer)) {
        throw Failure("{} is hidden behind {}", object.Path(), drawn->Path());
    }

    const std::string& icon = figure.sprite.Name();
    if (icon.size() == kDigitIcon.size() + 1 && icon.starts_with(kDigitIcon) && std::isdigit(icon.back())) {
        return std::string(1, icon.back());
    }
    throw Failure("{} shows {}, which is no figure", object.Path(), icon);
}

std::vector<std::string> WhatIsShown(Object& object) {
    if (const SpriteRenderer* figure = object.Get<SpriteRenderer>()) return {FigureOn(*figure)};
    return TextsOn(object);
}

/// The last word names what is read; the names before it take one text each.
void Read(Game& game, Words& words) {
    std::vector<std::string> names{words.Text("a name")};
    while (!words.AtEnd()) names.push_back(words.Text("a name"));
    const std::string read = std::move(names.back());
    names.pop_back();
    if (names.empty()) throw Failure("expected a name and what to read");
    const std::vector<std::string> shown = WhatIsShown(ObjectNamed(read));
    if (shown.size() != names.size()) {
        throw Failure("{} shows {} texts, \"{}\", for {} names", read, shown.size(), fmt::join(shown, "\", \""),
                      names.size());
    }
    for (size_t i = 0; i < names.size(); ++i) game.remembered[names[i]] = shown[i];
}

}  // namespace

VerbList ReadVerbs() {
    return {
        {"read", "NAME... (WIDGET | OBJECT)", Read},
    };
}

}  // namespace tiptoe::playtest
