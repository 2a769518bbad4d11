/*
 * Runs the game from opening the window to quitting. Play sets up the window, the drawer and the
 * run, picks the scene and hands over to Loop, which paces, reads input, plays and draws until the
 * application is quitting. The drawer is declared after the window, and so is destroyed before it.
 */
#include "app/Play.h"

#include <fmt/format.h>

#include "app/FrameDrawer.h"
#include "app/Types.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FramePacer.h"
#include "engine/scene/Scenes.h"

namespace tiptoe {
namespace {

// An empty name means the first scene in the list. The run must exist by now, since the error
// names its content folder.
std::string ChooseScene(const Run& run, std::string scene) {
    const std::vector<std::string> names = Scenes::Names();
    if (names.empty()) throw std::runtime_error("there are no scenes in " + run.Options().contentFolder.string());
    if (scene.empty()) scene = names.front();
    if (!Scenes::Exists(scene)) {
        throw std::runtime_error(fmt::format("there is no scene \"{}\", only: {}", scene, fmt::join(names, ", ")));
    }
    return scene;
}

void Loop(Run& run, Window& window, FrameDrawer& drawer) {
    FramePacer pacer;
    while (!Application::IsQuitting()) {
        // Sleeping first and reading input last keeps the view as close behind the mouse as it can be.
        const float seconds = pacer.NextFrame(Application::TargetFrameRate());
        window.PumpEvents();
        // The events just read may have asked to quit, and then no further frame is played or
        // drawn.
        if (Application::IsQuitting()) break;
        if (Application::IsPaused()) {
            if (AudioOutput* output = PerRun<AudioSystem>().Output()) output->Hush();
            window.WaitForEvent();
            // The wait may have lasted minutes, which must not count as the length of the next
            // frame.
            pacer.Reset();
            continue;
        }
        run.Frame(seconds);
        drawer.Draw();
        window.Present();
    }
}

}  // namespace

void Play(Options options) {
    if (options.verbose) Log::SetCapture([](Log::Level, std::string_view line) { fmt::print(stderr, "{}\n", line); });

    Window window(options.window);
    FrameDrawer drawer;
    // Settled before the run is made from these options. With no folder at all the game still
    // starts, after a warning.
    if (options.run.dataFolder.empty()) options.run.dataFolder = DataFolder::OfUser();
    if (options.run.dataFolder.empty()) Log::Warning("There is no data directory, so nothing will be kept");

    Run run(GameTypes(), options.run);
    const std::string scene = ChooseScene(run, options.scene);
    window.Attach();
    PerRun<AudioSystem>().SetOutput(AudioOutput::OpenSpeakers());
    run.Open(scene);
    Loop(run, window, drawer);
    Application::Finish();
}

}  // namespace tiptoe
