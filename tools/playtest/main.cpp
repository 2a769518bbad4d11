// Plays scripts against the real content. docs/playtest.md describes the language.

#include <CLI/CLI.hpp>

#include "ContentCheck.h"
#include "Script.h"
#include "Soak.h"
#include "app/Options.h"
#include "core/saving/FileManagers.h"

namespace tiptoe::playtest {
namespace {

// Only the verbs in the table are listed by the loop; the three block and file forms above it are
// fixed text.
std::string VerbHelp() {
    std::string help = "Verbs:\n  include FILE\n  repeat N ... end\n  if CONDITION ... end\n";
    for (const Verb& verb : AllVerbs()) {
        help +=
            fmt::format("  {} {}{}\n", verb.name, verb.usage, verb.kind == Verb::Kind::Shortcut ? "  (shortcut)" : "");
    }
    return help;
}

// Each call builds its own game. Quitting is inside the try, so an exception on the way out fails
// the run as well, and the game is already destroyed when the failure is printed.
bool Play(std::string_view name, const GameOptions& options, const std::function<void(Game&)>& play) {
    try {
        Game game(options);
        play(game);
        game.Quit();
        fmt::print("ok   {} ({:.1f} s played)\n", name, game.SecondsPlayed());
        return true;
    } catch (const std::exception& failure) {
        fmt::print("FAIL {}\n", failure.what());
        return false;
    }
}

// If loading yields nothing, the save is skipped and the target is not written.
bool CopySave(const std::string& from, const std::string& to) {
    StandaloneFileManager files;
    if (!files.Exists(from)) {
        fmt::print("FAIL there is no file {}\n", from);
        return false;
    }
    const std::optional<SaveDictionary> save = files.LoadFile(from);
    return save && files.SaveFile(to, *save);
}

// Returns the exit code: 0 if all that was asked for passed. Copying a save comes first, then
// soaking, and either one ends the run, so scripts named beside them are not played.
int Main(int argc, char** argv) {
    GameOptions options;
    std::vector<std::string> scripts, saveFiles;
    bool checkContent = false;
    float soakMinutes = 0;

    CLI::App app("Plays scripts against the real game, without a window.", "playtest");
    app.add_option("scripts", scripts, "Scripts to play, each in a run of its own");
    const auto setSeed = [&options](const std::string& text) {
        const std::optional<uint64_t> seed = ParseSeed(text);
        // The bound is the largest 64-bit unsigned number. Thrown during parsing, this error is
        // reported by the library like any other bad option.
        if (!seed) throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
        options.run.seed = *seed;
    };
    app.add_option_function<std::string>("--seed", setSeed, "Seed of the game's randomness")->type_name("N");
    app.add_option("--data-dir", options.run.dataFolder, "Preferences and saves (default: a fresh temporary folder)");
    app.add_option("--shots", options.shotFolder, "Where screenshots go (default: they are skipped)");
    app.add_flag("--ads", options.shippedAds, "Keep the shipped test ads in a fresh data folder, as a player has them");
    app.add_flag("--check-content", checkContent, "Load every asset and scene and report their mistakes");
    app.add_option("--soak", soakMinutes, "Play at random for so many minutes");
    // Exactly two values are demanded, so the list is either empty or can be indexed at 0 and 1.
    app.add_option("--copy-save", saveFiles, "Load the save file IN and save it again as OUT")->expected(2);
    app.add_flag("-v,--verbose", options.verbose, "Print the game's whole log");
    app.footer(VerbHelp());
    // The macro returns from here on a bad option or a request for help, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);
    if (!saveFiles.empty()) return CopySave(saveFiles[0], saveFiles[1]) ? 0 : 1;
    const auto soak = [&](Game& game) { Soak(game, soakMinutes, options.run.seed); };
    if (soakMinutes > 0) return Play("soak", options, soak) ? 0 : 1;
    if (scripts.empty() && !checkContent) return app.exit(CLI::RequiredError("A script or --check-content"));

    // Keeps what a script prints in order with the log when both go down one pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto passes = [&options](const std::string& script) {
        return Play(script, options, [&script](Game& game) { Script(script).Play(game); });
    };
    // Both tests stop early: a failed content check plays no scripts, and the first script to fail
    // keeps the later ones from running. With no scripts the second test is true, so the content
    // check alone decides.
    return (!checkContent || CheckContent(options.run)) && std::ranges::all_of(scripts, passes) ? 0 : 1;
}

}  // namespace
}  // namespace tiptoe::playtest

int main(int argc, char** argv) { return tiptoe::playtest::Main(argc, argv); }
