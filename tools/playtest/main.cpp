// Plays scripts against the real content. docs/playtest.md describes the language.

#include <CLI/CLI.hpp>

#include "ContentCheck.h"
#include "Script.h"

namespace tiptoe::playtest {
namespace {

std::string VerbHelp() {
    std::string help = "Verbs:\n  include FILE\n  repeat N ... end\n";
    for (const Verb& verb : AllVerbs()) {
        help +=
            fmt::format("  {} {}{}\n", verb.name, verb.usage, verb.kind == Verb::Kind::Shortcut ? "  (shortcut)" : "");
    }
    return help;
}

bool PlayScript(const std::string& file, const GameOptions& options) {
    try {
        const Script script(file);
        Game game(options);
        script.Play(game);
        game.Quit();
        fmt::print("ok   {} ({:.1f} s played)\n", file, game.SecondsPlayed());
        return true;
    } catch (const std::exception& failure) {
        fmt::print("FAIL {}\n", failure.what());
        return false;
    }
}

int Main(int argc, char** argv) {
    GameOptions options;
    std::vector<std::string> scripts;
    bool checkContent = false;

    CLI::App app("Plays scripts against the real game, without a window.", "playtest");
    app.add_option("scripts", scripts, "Scripts to play, each in a run of its own");
    app.add_option("--seed", options.run.seed, "Seed of the game's randomness");
    app.add_option("--data-dir", options.run.dataFolder, "Preferences and saves (default: a fresh temporary folder)");
    app.add_option("--shots", options.shotFolder, "Where screenshots go (default: they are skipped)");
    app.add_flag("--check-content", checkContent, "Load every asset and scene and report their mistakes");
    app.add_flag("-v,--verbose", options.verbose, "Print the game's whole log");
    app.footer(VerbHelp());
    CLI11_PARSE(app, argc, argv);
    if (scripts.empty() && !checkContent) return app.exit(CLI::RequiredError("A script or --check-content"));

    // Keeps what a script prints in order with the log when both go down one pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto passes = [&options](const std::string& script) { return PlayScript(script, options); };
    return (!checkContent || CheckContent(options.run)) && std::ranges::all_of(scripts, passes) ? 0 : 1;
}

}  // namespace
}  // namespace tiptoe::playtest

int main(int argc, char** argv) { return tiptoe::playtest::Main(argc, argv); }
