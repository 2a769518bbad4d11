#include "engine/assets/Content.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(ParentContent, TheCheckNamesWhatTheCodeNeedsAndTheContentLacks) {
    struct Damage {
        std::string file, from, to, report;
    };
    const Damage damages[] = {
        {"scenes/house/waypoints.yaml", "at: [-3, 1.8]", "at: [-2.3, 1.8]", "off the mesh"},
        {"scenes/house/roof.yaml", "end: [0, 2.9, 1.1]", "end: [0, 0, -1]", "cannot be reached"},
        {"voices/mom.yaml", "Cheater:", "Cheetah:", "Cheater"},
        {"Localization/Localization.txt", "255Mom", "955Mom", "255"},
        {"animation/animators/parents.yaml", "trigger: Swears", "trigger: Swear", "\"Swears\""},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.report);
        TestRun run;
        std::string text = *Content::ReadFile(damage.file);
        const size_t at = text.find(damage.from);
        ASSERT_NE(at, std::string::npos);
        Content::AddFile(damage.file, text.replace(at, damage.from.size(), damage.to));
        run.Open("GamePlay");
        Run::Current().CheckScene();
        EXPECT_GT(run.TakeFaults(), 0);
        EXPECT_TRUE(run.Logged(damage.report));
    }
}

}  // namespace
}  // namespace tiptoe
