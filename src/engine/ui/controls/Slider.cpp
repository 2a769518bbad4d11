/*
 * Converts between a value and a point on the line from Travel: a held pointer's position becomes
 * a share and then a value, and Paint goes the other way. Control decides who holds the slider,
 * and OnDrag listens to that pointer alone.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/ui/controls/Knob.h"

namespace tiptoe {
namespace {

constexpr float kLargestKnob = 40, kTrackShare = 0.45f;

}  // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Base<Control>().Field("value", &Slider::value).Field("min", &Slider::min).Field("max", &Slider::max);
    type.Field("wholeNumbers", &Slider::wholeNumbers).Field("knob", &Slider::knob);
    type.Field("color", &Slider::color).Field("trackColor", &Slider::trackColor);
    type.Field("onValueChanged", &Slider::onValueChanged).Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValueSilently(float newValue) {
    // Rounding comes before the bounds, so the ends win: with `max` 2.5, 2.8 gives 2.5.
    value = std::max(min, std::min(max, wholeNumbers ? std::round(newValue) : newValue));
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) onValueChanged.Invoke(value);
}

Area Slider::Travel() const {
    const Vec2 size = Size();
    // Shorter by one knob, which thus stays inside at both ends: 200 by 50 leaves 160.
    return Area::Around(Frame().area.Centre(), {size.x - std::min(kLargestKnob, size.y), 0});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (knob) Control::OnPointerDown(event);
    // Moves the knob to the press at once. The hold has to be taken first, or OnDrag would ignore
    // the event.
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = ToLocal(event.position);
    if (point && IsHeldBy(event)) SetValue(Lerp(min, max, InverseLerp(Travel().low.x, Travel().high.x, point->x)));
}

void Slider::Paint(Painter& painter) {
    const float share = InverseLerp(min, max, value), knobSize = std::min(kLargestKnob, Size().y);
    // The negative inset widens the line by half a knob at each end and makes it 0.45 knobs thick,
    // 18 for a knob of 40.
    const Area track = knob ? Travel().Inset(-knobSize * Vec2(0.5f, kTrackShare / 2)) : Frame().area;
    const float thickness = track.Size().y;
    const Vec2 middle = Travel().At({share, 0});
    // Without a knob, the filled part is at least as long as it is thick.
    const float front = knob ? middle.x : Lerp(track.low.x + thickness, track.high.x, share);
    painter.Fill({track, thickness, trackColor});
    if (share > 0) painter.Fill({{track.low, {front, track.high.y}}, thickness, color});
    if (knob) PaintKnob(painter, middle, knobSize, color);
}

}  // namespace tiptoe
