/*
 * Opens the GamePlay scene and compares how its parents and their way points are set up with fixed
 * expectations. One table pairs point names with a state type and two flags, while the second test
 * reads the window each parent starts with. Neither test runs frames of its own after Open.
 */
#include "characters/dad/Dad.h"
#include "characters/mom/Mom.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(ParentWayPoints, EachKindKeepsItsParentsOwnStateAndMarksWindowsAndChecks) {
    TestRun run;
    run.Open("GamePlay");
    const struct {
        std::string_view name, state;
        bool isWindow, isCheck;
    } points[] = {
        {"Cook (0)", "MomCookState", false, false},
        {"Wind Kitchen B (2)", "MomWindowState", true, false},
        {"Check Kitchen (25)", "MomCheckState", false, true},
        {"Check Other Mainroom (33)", "MomCheckOtherState", false, true},
        {"WatchTV (0)", "DadWatchTVState", false, false},
        {"Window Livingroom A (3)", "DadWindow", true, false},
        {"Check Mainroom (43)", "DadCheckState", false, true},
    };
    for (const auto& [name, state, isWindow, isCheck] : points) {
        SCOPED_TRACE(name);
        const ParentWayPoint& point = run[name].Require<ParentWayPoint>();
        // The next line dereferences the state, so a point without one has to end the test here.
        ASSERT_TRUE(point.state);
        // Taking typeid of the object rather than the pointer yields the class made at run time.
        EXPECT_EQ(NameOfType(typeid(*point.state)), state);
        EXPECT_EQ(point.isWindow, isWindow);
        EXPECT_EQ(point.isCheck, isCheck);
    }
}

TEST(ParentWayPoints, EachParentLooksFirstAtAWindowOfItsOwn) {
    TestRun run;
    run.Open("GamePlay");
    EXPECT_EQ(run.Get<Mom>().currentWindowToCheck, "Wind Kitchen B (2)");
    EXPECT_EQ(run.Get<Dad>().currentWindowToCheck, "9_Window_B");
}

}  // namespace
}  // namespace tiptoe
