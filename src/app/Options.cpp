#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <random>

#include "app/ScreenSize.h"

namespace tiptoe {

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
    Options options;
    options.run.seed = std::random_device()();
    const auto setSize = [&options](const std::string& text) {
        const std::optional<ScreenSize> size = ParseScreenSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        options.window.width = size->width;
        options.window.height = size->height;
    };

    CLI::App app("Tiptoe: sneak out of the house.", "tiptoe");
    app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    app.add_option("--data-dir", options.run.dataFolder, "Keep preferences and saves here")->type_name("DIR");
    app.add_option("--content-dir", options.run.contentFolder, "Read the content from here")->type_name("DIR");
    app.add_option("--seed", options.run.seed, "Seed the game's randomness")->type_name("N");
    app.add_option_function<std::string>("--size", setSize, "The size of the window")->type_name("WxH");
    app.add_flag("--touch", options.window.touch, "Behave as a phone, with the mouse as a finger");
    app.add_flag("-v,--verbose", options.verbose, "Print the whole log, not just warnings and errors");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        app.exit(help);
        return std::nullopt;
    }
    return options;
}

}  // namespace tiptoe
