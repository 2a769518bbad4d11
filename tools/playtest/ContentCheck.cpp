/*
 * Checks the assets in one run, then opens each scene in a new run, plays one frame of it and
 * checks it. Failures are gathered by name, and a passing log sink meanwhile prints each distinct
 * warning or error once.
 */
#include "ContentCheck.h"

#include <fmt/format.h>

#include <set>

#include "Game.h"
#include "ReachCheck.h"
#include "app/Types.h"
#include "engine/scene/Scenes.h"

namespace tiptoe::playtest {

bool CheckContent(const RunOptions& options) {
    // A mistake in a prefab comes up in every scene that uses it.
    std::set<std::string> printed;
    const Log::Sink earlierSink = Log::SetSink([&printed](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info && printed.emplace(line).second) fmt::print(stderr, "{}\n", line);
    });

    // The block ends the first run before a scene's run begins, so no two exist at once.
    std::vector<std::string> scenes, failed;
    {
        Run run(GameTypes(), options);
        run.CheckAssets();
        scenes = Scenes::Names();
        if (Faults::Count() > 0) failed.emplace_back("the assets");
        if (!CheckReach(run.Types())) failed.emplace_back("what players reach");
    }
    for (const std::string& scene : scenes) {
        Run run(GameTypes(), options);
        const bool opened = run.Open(scene);
        run.Frame(1.f / Game::kFrameRate);
        run.CheckScene();
        if (!opened || Faults::Count() > 0) failed.push_back(scene);
    }
    // The sink writes to the local `printed`, so it must be gone before this returns.
    Log::SetSink(earlierSink);

    if (failed.empty()) {
        fmt::print("ok   the assets and {} scene(s)\n", scenes.size());
    } else {
        fmt::print("FAIL {}\n", fmt::join(failed, ", "));
    }
    return failed.empty();
}

}  // namespace tiptoe::playtest
