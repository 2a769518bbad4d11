#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/Listeners.h"

namespace tiptoe {

class Button;
class ClipPlayer;
class Image;
class Widget;

struct Tab {
    static void Describe(Type<Tab>& type);

    std::string name;
    Ref<Button> tabButton;
    Ref<Object> tabPanel;
    Ref<Image> tabImage;
};

/// Shows the panel of one tab at a time.
class TabBar : public Component {
public:
    static void Describe(Type<TabBar>& type);

    void OnStart() override;
    void OnTabSelected(const Tab& selectedTab);

private:
    List<Tab> tabs;
    Color activeColor, inactiveColor{0.5f, 0.5f, 0.5f};
};

/// A button that answers a short tap, but neither a long press nor a drag, so that it can also be moved about.
class TapButton : public Component, public PressListener, public DragListener {
public:
    static void Describe(Type<TapButton>& type);

    void OnCreate() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override { isDragging = true; }
    void OnButtonClick();

protected:
    virtual void OnTap() = 0;

    float pressThreshold = 0.2f;

private:
    Ref<Button> button;
    bool isDragging = false;
    float pressStartTime = 0;
};

/// Grows and shrinks a panel, in real time.
class AnimationPanel : public TapButton {
public:
    static void Describe(Type<AnimationPanel>& type);

    void OnCreate() override;
    void ToggleScale();

private:
    void OnTap() override { ToggleScale(); }
    Sequence ChangeScale(Vec3 targetScale);

    Ref<Object> targetRectTransform;
    float transitionSpeed = 1;
    Vec3 minScale{0}, maxScale{1};
    bool isMinimized = true;
    SequenceSlot currentCoroutine;
};

/// Slides a menu open and closed by playing its clip forwards or backwards.
class ModeMenuButton : public TapButton {
public:
    static void Describe(Type<ModeMenuButton>& type);

    void OnStart() override { PlayFrom(0, 0); }
    void TogglePanel();

private:
    void OnTap() override { TogglePanel(); }
    void PlayFrom(float share, float speed);

    Ref<ClipPlayer> panelAnimation;
    std::string openAnimationName;
    bool isPanelOpen = false;
};

/// Lets the player drag a widget about, within the screen.
class MoveUI : public Component, public DragListener {
public:
    static void Describe(Type<MoveUI>& type);

    void OnCreate() override;
    void OnDrag(const PointerEvent& event) override;

private:
    Ref<Widget> targetRectTransform;
};

}  // namespace tiptoe
