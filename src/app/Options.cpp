/*
 * Turns the command line into the Options that the game starts from. Parse fills in a default
 * seed, binds the plain options straight to their fields, and sends the seed and the size through
 * callbacks that refuse bad text by throwing. The caller gets filled options, nothing after a
 * request for help, or an exception.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "app/ScreenSize.h"

namespace tiptoe {

std::optional<uint64_t> ParseSeed(std::string_view text) {
    // Read by hand: a minus sign or too many digits would otherwise wrap round or stop at the largest number.
    uint64_t seed = 0;
    const char* last = text.data() + text.size();
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // must be compared too: "12a" yields 12 with the end at the a, and is refused.
    const auto [end, error] = std::from_chars(text.data(), last, seed);
    if (text.empty() || error != std::errc() || end != last) return std::nullopt;
    return seed;
}

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
    Options options;
    // Drawn before parsing, so that a seed from the command line replaces it.
    options.run.seed = std::random_device()();
    const auto setSize = [&options](const std::string& text) {
        const std::optional<ScreenSize> size = ParseScreenSize(text);
        // Thrown before either side is stored, so a bad size never leaves half of itself in the
        // window's options.
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        options.window.width = size->width;
        options.window.height = size->height;
    };

    CLI::App app("Tiptoe: sneak out of the house.", "tiptoe");
    app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    app.add_option("--data-dir", options.run.dataFolder, "Keep preferences and saves here")->type_name("DIR");
    app.add_option("--content-dir", options.run.contentFolder, "Read the content from here")->type_name("DIR");
    const auto setSeed = [&options](const std::string& text) {
        const std::optional<uint64_t> seed = ParseSeed(text);
        if (!seed) throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
        options.run.seed = *seed;
    };
    app.add_option_function<std::string>("--seed", setSeed, "Seed the game's randomness")->type_name("N");
    app.add_option_function<std::string>("--size", setSize, "The size of the window")->type_name("WxH");
    app.add_flag("--touch", options.window.touch, "Behave as a phone, with the mouse as a finger");
    app.add_flag("-v,--verbose", options.verbose, "Print the whole log, not just warnings and errors");
    try {
        // CLI11 reports a request for help as an exception. Only that one is caught; errors in the
        // options pass on to the caller.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        app.exit(help);
        return std::nullopt;
    }
    return options;
}

}  // namespace tiptoe
