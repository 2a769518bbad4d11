/*
 * Runs small panel controls: tabs that share one visible panel, buttons that react to a quick tap,
 * and a widget that follows the pointer. For a tap button, pointer down notes the time and clears
 * the drag flag, dragging sets it, and the click calls OnTap if the press was short and still.
 * AnimationPanel and ModeMenuButton fill in OnTap to scale a panel or play a clip.
 */
#include "frontend/hud/PanelWidgets.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"

namespace tiptoe {

void Tab::Describe(Type<Tab>& type) {
    type.Field("name", &Tab::name)
        .Field("tabButton", &Tab::tabButton)
        .Field("tabPanel", &Tab::tabPanel)
        .Field("tabImage", &Tab::tabImage);
}

void TabBar::Describe(Type<TabBar>& type) {
    type.Field("tabs", &TabBar::tabs)
        .Field("activeColor", &TabBar::activeColor)
        .Field("inactiveColor", &TabBar::inactiveColor);
}

void TabBar::OnStart() {
    for (int i = 0; i < tabs.Count(); ++i) tabs[i].tabButton->onClick.Add(this, [this, i] { OnTabSelected(tabs[i]); });
    if (!tabs.empty()) OnTabSelected(tabs.front());
}

void TabBar::OnTabSelected(const Tab& selectedTab) {
    for (const Tab& tab : tabs) {
        // Tabs are told apart by address, so the argument must be an element of tabs and not a
        // copy, which would match none and close every panel.
        const bool isSelected = &tab == &selectedTab;
        tab.tabPanel->SetActive(isSelected);
        tab.tabButton->SetInteractable(!isSelected);
        tab.tabImage->color = isSelected ? activeColor : inactiveColor;
    }
}

void TapButton::Describe(Type<TapButton>& type) { type.Field("button", &TapButton::button); }

void TapButton::OnCreate() { button->onClick.Add(this, &TapButton::OnButtonClick); }

void TapButton::OnPointerDown(const PointerEvent&) {
    pressStartTime = Time::Now();
    isDragging = false;
}

void TapButton::OnButtonClick() {
    // With the default threshold of 0.2, a click 0.15 after the press is a tap and one 0.3 after
    // it is not.
    if (!isDragging && Time::Now() - pressStartTime <= pressThreshold) OnTap();
}

void AnimationPanel::Describe(Type<AnimationPanel>& type) {
    using T = AnimationPanel;
    type.Base<TapButton>()
        .Field("targetRectTransform", &T::targetRectTransform)
        .Field("transitionSpeed", &T::transitionSpeed);
    type.Field("pressThreshold", &T::pressThreshold).Field("minScale", &T::minScale).Field("maxScale", &T::maxScale);
    type.Field("isMinimized", &T::isMinimized).Operation("ToggleScale", &T::ToggleScale);
}

void AnimationPanel::OnCreate() {
    // Matches the default of isMinimized, so that the first toggle grows the panel.
    targetRectTransform->SetLocalScale(minScale);
    TapButton::OnCreate();
}

void AnimationPanel::ToggleScale() {
    currentCoroutine.Restart(*this, ChangeScale(isMinimized ? maxScale : minScale));
    isMinimized = !isMinimized;
}

Sequence AnimationPanel::ChangeScale(Vec3 targetScale) {
    // Starting from the present scale lets a toggle in mid-change turn round without a jump.
    const Vec3 start = targetRectTransform->LocalScale();
    // The change takes 1 / transitionSpeed real seconds, so half a second at a speed of 2.
    for (float t = 0; t < 1; t += Time::RealDelta() * transitionSpeed) {
        targetRectTransform->SetLocalScale(Lerp(start, targetScale, t));
        co_await NextFrame();
    }
    // The loop stops without drawing t = 1, so the exact target is set here.
    targetRectTransform->SetLocalScale(targetScale);
}

void ModeMenuButton::Describe(Type<ModeMenuButton>& type) {
    using T = ModeMenuButton;
    type.Base<TapButton>()
        .Field("panelAnimation", &T::panelAnimation)
        .Field("openAnimationName", &T::openAnimationName);
    type.Field("isPanelOpen", &T::isPanelOpen).Operation("TogglePanel", &T::TogglePanel);
}

void ModeMenuButton::TogglePanel() {
    isPanelOpen = !isPanelOpen;
    isPanelOpen ? PlayFrom(0, 1) : PlayFrom(1, -1);
}

// Share is the place in the clip, 0 for its start and 1 for its end. Closing runs from 1 at speed
// -1, and OnStart passes 0 and 0 to hold the closed pose.
void ModeMenuButton::PlayFrom(float share, float speed) {
    ClipState& clip = panelAnimation->State(openAnimationName);
    clip.speed = speed;
    clip.SetNormalizedTime(share);
    panelAnimation->Play(clip);
}

void MoveUI::Describe(Type<MoveUI>& type) { type.Field("targetRectTransform", &MoveUI::targetRectTransform); }

void MoveUI::OnCreate() {
    if (!targetRectTransform) targetRectTransform = Owner().Get<Widget>();
}

void MoveUI::OnDrag(const PointerEvent& event) {
    const Vec2 screen = Device::Current().ScreenSize();
    const auto low = targetRectTransform->ScreenPoint({0, 0}), high = targetRectTransform->ScreenPoint({1, 1});
    if (!low || !high) return;
    // Half the widget's size on screen, capped so that the lower bound cannot pass the upper. On a
    // screen 1000 wide, a widget 200 wide keeps its point between 100 and 900, and one 1400 wide
    // stays at 500.
    const Vec2 reach = glm::min(glm::abs(*high - *low), screen) / 2.f;
    targetRectTransform->MoveToScreenPoint(glm::clamp(event.position, reach, screen - reach));
}

}  // namespace tiptoe
