#include <gtest/gtest.h>

#include "monetisation/services/TolvLoading.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

// A scene that is not there is a slip of whoever named it: it counts, and the overlay gets out of the way.
TEST(TolvLoading, AnUnknownSceneCountsAsAFaultAndLeavesNothingInTheWay) {
    for (const auto load : {&TolvLoading::SplashLoad, &TolvLoading::DefaultLoadScene}) {
        TestRun run;
        run.OpenText("- prefab: Session");
        run.Frames();
        (run.Get<TolvLoading>().*load)("Nowhere");
        EXPECT_TRUE(run.PlayUntil([&] { return !run["Loading Overlay"].IsActive(); }, 3.5f));
        EXPECT_TRUE(run.Logged("There is no scene \"Nowhere\""));
        EXPECT_EQ(run.TakeFaults(), 1);
    }
}

}  // namespace
}  // namespace tiptoe
