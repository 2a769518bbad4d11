#include <gtest/gtest.h>

#include "characters/framework/AI_Vision.h"
#include "minigame/characters/Zozev.h"
#include "minigame/characters/ZozevStates.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// In the chase Zozev catches Vuvi once he has him within reach; seen from further off, Vuvi is only chased.
TEST(Zozev, InTheChaseHeCatchesVuviWithinReachAndNotWhereHeOnlySeesHim) {
    TestRun run;
    run.Open("GamePlay");
    run.Frames();
    Zozev& zozev = run.Get<Zozev>();
    Object& vuvi = run["Vuvi"];
    // As the computer's game does when it starts.
    zozev.TogglePause(false);
    for (const auto [metres, caught] : {std::pair{3.f, false}, {1.f, true}}) {
        zozev.NextState(std::make_shared<ZozevChaseState>());
        run.Frames();
        vuvi.SetPosition(zozev.Position() + zozev.Owner().Forward() * metres);
        run.Frames(3);
        // From further off he sees him all the same.
        EXPECT_TRUE(caught || zozev.vision->isTargetInSight) << metres << " m";
        EXPECT_EQ(zozev.IsIn<ZozevCatchState>(), caught) << metres << " m";
    }
}

}  // namespace
}  // namespace tiptoe
