/*
 * Activates a panel on an upright screen, then turns the screen, and checks which of two
 * containers is the panel's parent each time.
 */
#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "monetisation/promotion/ScreenOrientation_Handler.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(ScreenOrientationTest, TheNativePanelMovesToTheContainerOfTheScreensOrientationAsTheScreenTurns) {
    TestRun run(R"(
- name: Screen
  Canvas:
  children:
    - { name: Wide, active: false, Image: { color: Sand }, Widget: { size: [600, 300] } }
    - { name: Tall, active: false, Image: { color: Sand }, Widget: { size: [300, 600] } }
    - name: Native Panel
      active: false
      Widget: { anchor: Top, size: [200, 100] }
      ScreenOrientation_Handler: { m_Inhouse: Native, Landscape_Container: Wide, Potrait_Container: Tall, uiElement: . }
)");
    // The size is set before the panel is activated, because the first placement depends on it:
    // 1280 high against 720 wide calls for Tall.
    Device::Current().screenWidth = 720;
    Device::Current().screenHeight = 1280;
    run["Native Panel"].SetActive(true);
    EXPECT_EQ(run["Native Panel"].Parent(), &run["Tall"]);
    EXPECT_TRUE(run["Wide"].IsActiveSelf() && run["Tall"].IsActiveSelf());
    EXPECT_FALSE(run.Get<Image>("Tall").IsEnabled());
    EXPECT_EQ(run.Get<Widget>("Native Panel").GetSizing().size, Vec2(0));

    // The screen turns within the first two seconds: the panel follows.
    Device::Current().screenWidth = 1280;
    Device::Current().screenHeight = 720;
    // Nothing tells the panel about the turn, so it has to notice the new size by itself within
    // this time.
    run.Play(0.3f);
    EXPECT_EQ(run["Native Panel"].Parent(), &run["Wide"]);
}

}  // namespace
}  // namespace tiptoe
