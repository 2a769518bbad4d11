/*
 * Answers questions about the interface as it is arranged now: what lies under a pixel, where an
 * object can be pressed, which texts and widgets show. The answers come from the run's Stage,
 * whose canvases and elements are walked in the order in which they are painted, and from each
 * element's frame. Locate() first asks why an object may be hidden, then picks a point of its
 * visible part and has Reach() test what catches the pointer there.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Labels.h"
#include "engine/ui/Stage.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/pointer/Listeners.h"

namespace tiptoe::Ui {
namespace {

constexpr float kLeastVisibleAlpha = 0.01f;

Area Screen() { return {Vec2(0), Device::Current().ScreenSize()}; }

/// The part of the canvas where the element shows.
Area VisiblePart(const UiElement& element) {
    const UiFrame& frame = element.Frame();
    if (frame.alpha < kLeastVisibleAlpha || frame.placement.IsCollapsed()) return {};
    const Area bounds = frame.placement.Bounds(frame.area);
    const Area unclipped = frame.clip ? bounds.Within(*frame.clip) : bounds;
    // Frames of a screen canvas are in pixels, so the screen can cut them. Those of a canvas in
    // the world are in canvas units, which cannot be compared with it. The element must have a
    // canvas.
    return element.GetCanvas()->IsInWorld() ? unclipped : unclipped.Within(Screen());
}

/// Whether the screen's edge cuts it. What lies in a scroll view is cut on purpose.
bool LeavesScreen(const UiElement& element) {
    const UiFrame& frame = element.Frame();
    if (frame.clip || element.GetCanvas()->IsInWorld()) return false;
    // The inset forgives up to a pixel of overhang: on a screen 800 wide, a right edge at 800.6
    // counts as 799.6.
    const Area bounds = frame.placement.Bounds(frame.area).Inset(1);
    return !Screen().Contains(bounds.low) || !Screen().Contains(bounds.high);
}

/// Null when some part of it is drawn.
const char* WhyHidden(const Object& object) {
    if (!object.IsActive()) return "is switched off";
    const UiElement* element = RunningOn<UiElement>(object);
    const Canvas* canvas = element ? element->GetCanvas() : nullptr;
    // This has to come before VisiblePart(), which uses the canvas without a check.
    if (!canvas || !canvas->IsRunning()) return "is not a widget on an enabled canvas";
    if (element->Frame().alpha < kLeastVisibleAlpha) return "is invisible";
    return VisiblePart(*element).IsEmpty() ? "is out of view" : nullptr;
}

// The order of the tests decides which reason is given. A hit on something inside the object
// counts as reaching it, such as a caption within a button. When the topmost widget holds the
// object instead, the object itself let the pointer through, so it is not called covered.
Location Reach(const Object& object, const Canvas& canvas, Vec2 canvasPoint) {
    const std::optional<Vec2> point = canvas.Project(canvasPoint);
    if (!point || !Screen().Contains(*point)) return {{}, "is out of view"};
    const Object* top = ObjectAt(*point);
    if (top && top->IsInside(object)) return {*point};
    if (!canvas.IsWithinReach(canvasPoint)) return {*point, "is out of reach"};
    if (!top || object.IsInside(*top)) return {*point, "does not catch the pointer"};
    return {*point, "is covered by " + top->Path()};
}

}  // namespace

Object* ObjectAt(Vec2 screenPoint) {
    const UiElement* element = PerRun<Stage>().ElementAt(screenPoint);
    return element ? &element->Owner() : nullptr;
}

bool IsPointerOverWidget() { return PerRun<Stage>().ElementAt(Input::PointerPosition(), Cursor::IsCaptured()); }

Location Locate(const Object& object, Vec2 share) {
    if (const char* reason = WhyHidden(object)) return {{}, reason};
    // Neither this nor its canvas can be null here, since WhyHidden() gives a reason in both
    // cases.
    const UiElement& element = *RunningOn<UiElement>(object);
    // The very edge may belong to a neighbour.
    const Vec2 point = VisiblePart(element).Inset(0.5f).At(share);
    Location location = Reach(object, *element.GetCanvas(), point);
    const Control* control = RunningOn<Control>(object);
    // Replaces whatever Reach() found, but the point stays in the answer.
    if (control && !control->IsUsable()) location.problem = "is not interactable";
    return location;
}

bool IsVisible(const Object& object) { return !WhyHidden(object); }

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const Canvas* canvas : PerRun<Stage>().Canvases()) {
        for (UiElement* element : canvas->Elements()) {
            if (const std::optional<Area> opaque = canvas->IsInWorld() ? std::nullopt : OpaqueOnScreen(*element)) {
                const auto under = [&](const VisibleText& text) {
                    // Two opposite corners are enough for upright rectangles. A text in the world
                    // has an empty area and is therefore never dropped.
                    return !text.area.IsEmpty() && opaque->Contains(text.area.low) && opaque->Contains(text.area.high);
                };
                // Only texts gathered so far are dropped, which are those painted earlier. The
                // element's own text is added afterwards, so its own box cannot hide it. A text
                // that two boxes cover only between them stays.
                std::erase_if(texts, under);
            }
            if (element->ShownText().empty() || VisiblePart(*element).IsEmpty()) continue;
            const std::string trouble = LeavesScreen(*element) ? "leaves the screen" : element->TextTrouble();
            const Area area = canvas->IsInWorld() ? Area{} : element->Frame().placement.Bounds(element->TextArea());
            texts.push_back({&element->Owner(), std::string(element->ShownText()), trouble, area});
        }
    }
    return texts;
}

// The result is in pixels only for an element of a screen canvas, so callers leave out the
// canvases in the world themselves.
std::optional<Area> OpaqueOnScreen(const UiElement& element) {
    const auto* image = dynamic_cast<const Image*>(&element);
    const std::optional<Area> opaque = image ? image->OpaqueArea() : std::nullopt;
    if (!opaque) return std::nullopt;
    const UiFrame& frame = element.Frame();
    // A pressed control is painted lower by its sink, so its opaque part moves along.
    const Placement placement = frame.placement * Placement{.origin = {0, -frame.sink}};
    // Only upright ones, which cover the rectangle that bounds them.
    if (placement.axes[0][1] != 0 || placement.axes[1][0] != 0 || placement.IsCollapsed()) return std::nullopt;
    Area area = placement.Bounds(*opaque);
    if (frame.clip) area = frame.clip->Within(area);
    if (area.IsEmpty()) return std::nullopt;
    return area;
}

std::vector<ShownWidget> ShownWidgets() {
    std::vector<ShownWidget> shown;
    for (const Canvas* canvas : PerRun<Stage>().Canvases()) {
        if (canvas->IsInWorld()) continue;
        for (UiElement* element : canvas->Elements()) {
            const Area area = VisiblePart(*element);
            if (area.IsEmpty()) continue;
            Object& object = element->Owner();
            shown.push_back({&object, area, element->CatchesPointer() && RunningOn<PressListener>(object)});
        }
    }
    return shown;
}

void Label(Vec2 corner, Vec2 size, std::string_view text, const LabelStyle& style) {
    // Turns a corner counted from the top into one counted from the bottom: on a screen 600 high,
    // a y of 10 and a height of 20 give 570 to 590.
    const Vec2 low(corner.x, Screen().high.y - corner.y - size.y);
    PerRun<Labels>().Add({low, low + size}, text, style);
}

}  // namespace tiptoe::Ui
