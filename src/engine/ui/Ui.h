#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Area.h"

namespace tiptoe {

class Object;
class UiElement;

/// Questions about the interface as a whole. None of them needs GL. Points are pixels from the bottom left corner.
namespace Ui {

/// The object of the topmost widget that catches the pointer there, or null.
Object* ObjectAt(Vec2 screenPoint);
inline bool IsOverWidget(Vec2 screenPoint) { return ObjectAt(screenPoint) != nullptr; }
/// The same for where the mouse or the oldest finger is. A captured mouse is over nothing on the screen.
bool IsPointerOverWidget();

/// Where a press reaches an object, or why none does.
struct Location {
    Vec2 point{0};
    std::string problem;  ///< Such as "is covered by /Hud/Pause".

    explicit operator bool() const { return problem.empty(); }
};
/// `share` picks a point of its visible part, from the bottom left.
Location Locate(const Object& object, Vec2 share = Vec2(0.5f));
/// Whether some part of it is drawn, covered or not.
bool IsVisible(const Object& object);

struct VisibleText {
    Object* object;
    std::string text;
    std::string trouble;  ///< It lacks glyphs, does not fit or leaves the screen; empty when all is well.
    /// Where its lines stand on the screen; empty for a text in the world.
    Area area;
};
/// The texts on the screen, but for those that an opaque box drawn after them hides wholly.
std::vector<VisibleText> VisibleTexts();
/// Where an upright element on the screen paints nothing but opaque colour, in pixels; if anywhere.
std::optional<Area> OpaqueOnScreen(const UiElement& element);

/// A widget of a screen canvas that shows some part of itself, and where.
struct ShownWidget {
    Object* object;
    Area area;
    /// It answers a press: a control, or an event trigger such as a touch button.
    bool pressable;
};
std::vector<ShownWidget> ShownWidgets();

struct LabelStyle {
    float size = 14;  ///< In pixels.
    Color color;
    Align align = Align::TopLeft;
};
/// Shows a text over everything for this frame only. Unlike all else here, `corner` counts from the top left.
void Label(Vec2 corner, Vec2 size, std::string_view text, const LabelStyle& style = {});

}  // namespace Ui
}  // namespace tiptoe
