/*
 * Checks that broken content is reported in words that point to the break.
 */
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(ParentContent, TheCheckNamesWhatTheCodeNeedsAndTheContentLacks) {
    // Each row gives a file, a text in it, what replaces that text, and words expected in the
    // report.
    const ContentDamage damages[] = {
        {"scenes/house/waypoints.yaml", "at: [-3, 1.8]", "at: [-2.3, 1.8]", "off the mesh"},
        {"scenes/house/roof.yaml", "end: [0, 2.9, 1.1]", "end: [0, 0, -1]", "cannot be reached"},
        {"voices/mom.yaml", "Cheater:", "Cheetah:", "Cheater"},
        {"Localization/Localization.txt", "255Mom", "955Mom", "255"},
        {"animation/animators/parents.yaml", "trigger: Swears", "trigger: Swear", "\"Swears\""},
    };
    ExpectTheHouseCheckFinds(damages);
}

}  // namespace
}  // namespace tiptoe
