/*
 * Collects the labels asked for during one frame, and starts over at the first Add of another.
 */
#include "engine/ui/Labels.h"

#include "engine/time/Time.h"

namespace tiptoe {

void Labels::Add(const Area& area, std::string_view text, const Ui::LabelStyle& style) {
    // Must come before `frame` is stamped, or the last frame's labels would count as this one's.
    count = Current().size();
    frame = Time::Frame();
    if (count == labels.size()) labels.emplace_back();
    Label& label = labels[count++];
    label.area = area;
    label.text = text;
    label.style = style;
}

std::span<const Labels::Label> Labels::Current() const { return {labels.data(), frame == Time::Frame() ? count : 0}; }

}  // namespace tiptoe
