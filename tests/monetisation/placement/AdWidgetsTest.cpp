/*
 * Opens a scene of link buttons, some with addresses and some without, and checks which of them
 * stay and what the others open when pressed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/localisation/LocalizationUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Host.h"
#include "engine/scene/Find.h"
#include "monetisation/placement/AdWidgets.h"
#include "support/Browser.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

TEST(AdWidgets, ALinkButtonOpensTheLinkItsSceneGivesAndGoesAwayWithoutOne) {
    // Collects the addresses that are opened, in order, so it has to exist before a button is
    // pressed.
    Browser browser;
    TestRun run(R"(
- { name: Language, LocalizationUtils: }
- { name: Site, GoToLink: { desktopLink: "https://tiptoe.invalid/site" } }
- { name: No Site, GoToLink: }
- { name: Channel, OpenTgOrYoutube: { tgLink: "https://tiptoe.invalid/tg", youTubeLink: "https://tiptoe.invalid/yt" } }
- { name: No Channel, OpenTgOrYoutube: }
)");
    run.Frames(1);
    EXPECT_TRUE(run["Site"].IsActiveSelf() && run["Channel"].IsActiveSelf());
    // The buttons without a link have gone within the first frame and can no longer be found.
    EXPECT_FALSE(FindObject("No Site") || FindObject("No Channel"));

    run.Get<GoToLink>("Site").OpenLink();
    // The channel button chooses when it is pressed: language 0 opens tgLink and 1 opens
    // youTubeLink. The same button is used for both, so a choice fixed at the start would fail
    // here.
    Find<LocalizationUtils>()->languageId = 0;
    run.Get<OpenTgOrYoutube>("Channel").OpenLink();
    Find<LocalizationUtils>()->languageId = 1;
    run.Get<OpenTgOrYoutube>("Channel").OpenLink();
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://tiptoe.invalid/site", "https://tiptoe.invalid/tg",
                                                     "https://tiptoe.invalid/yt"));
}

}  // namespace
}  // namespace tiptoe
