/*
 * Turns a script into a flat list of steps and plays them on a game. The constructor does all the
 * reading: Read goes through a file and recurses into its includes, ReadLine appends steps or
 * opens blocks, and CloseBlock copies out a repeat or puts a guard step before the body of an
 * `if`. Play then walks the list, and Perform runs one verb and deals with ads around it. A
 * `$NAME` gets its value only at play, just before its step runs.
 */
#include "Script.h"

#include <fstream>

#include "Ads.h"
#include "Condition.h"
#include "engine/base/Fault.h"

namespace tiptoe::playtest {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMostSteps = 1'000'000;

/// With what `remember` and `read` have noted in place of their `$NAME`.
Words Substituted(Words words, const Game& game) {
    for (const auto& [name, value] : game.remembered) words.Replace("$" + name, value);
    return words;
}

bool Holds(const Words& condition, Game& game) {
    // Parsing uses up this copy, so the step keeps its condition whole and can be judged afresh
    // each time the script is played.
    Words words = Substituted(condition, game);
    const Condition holds = ParseCondition(game, words);
    words.ExpectEnd();
    return holds().holds;
}

/// What only looks, waits or notes, and so leaves an ad that is up alone.
bool OnlyLooks(const Verb& verb) {
    static constexpr std::string_view kLooking[] = {"wait",     "expect", "until",  "always", "print",
                                                    "remember", "read",   "forget", "shot",   "release"};
    return std::ranges::count(kLooking, verb.name) > 0;
}

bool IsPlaythrough(const fs::path& file) {
    return fs::weakly_canonical(fs::absolute(file)).generic_string().find("/tests/playthroughs/") != std::string::npos;
}

}  // namespace

Script::Script(const fs::path& file) : isPlaythrough(IsPlaythrough(file)) {
    if (!fs::is_regular_file(file)) throw Failure("{}: there is no such script", file.string());
    Read(file, {});
}

void Script::Play(Game& game) const {
    game.notesTexts |= asksWhatWasSeen;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        try {
            if (step.verb) {
                Perform(step, game);
            } else if (!Holds(step.words, game)) {
                // Lands on the last step of the body, and the loop's own ++i goes past it: an `if`
                // at step 3 with a skip of 2 makes i 5, and step 6 comes next.
                i += step.skip;
            }
        } catch (const std::exception& failure) {
            step.line.Fail(failure.what());
        }
    }
}

void Script::Line::Fail(std::string_view reason) const {
    throw Failure("{}:{}: {}\n    {}", file.string(), number, Trim(text), reason);
}

// `includers` comes by value, so it holds just the chain of files down to this one. The same file
// may be included twice side by side; only a circle is refused.
void Script::Read(const fs::path& file, std::vector<fs::path> includers) {
    includers.push_back(fs::canonical(file));
    std::ifstream text(file);
    // Kept per file, so a block must end in the file that opened it, though a file included within
    // it adds to its body.
    std::vector<Block> blocks;
    for (Line line{file, 1}; std::getline(text, line.text); ++line.number) {
        std::optional<fs::path> included;
        try {
            included = ReadLine(line, blocks);
        } catch (const Failure& failure) {
            line.Fail(failure.what());
        }
        if (!included) continue;
        if (!fs::is_regular_file(*included)) line.Fail("there is no such script");
        if (std::ranges::count(includers, fs::canonical(*included))) line.Fail("that script includes this one");
        // Stays outside the try, as a failure in the included file already carries that file's
        // name and line.
        Read(*included, includers);
    }
    if (!blocks.empty())
        blocks.back().line.Fail(fmt::format("this {} has no end", blocks.back().condition ? "if" : "repeat"));
}

std::optional<fs::path> Script::ReadLine(const Line& line, std::vector<Block>& blocks) {
    Words words(line.text);
    asksWhatWasSeen |= words.Has("seen");
    std::optional<fs::path> included;
    if (words.Accept("include")) {
        included = line.file.parent_path() / words.Text("a file");
    } else if (words.Accept("repeat")) {
        blocks.push_back({line, steps.size(), words.Whole("how many times")});
    } else if (words.Accept("if")) {
        if (words.AtEnd()) throw Failure("expected a condition");
        blocks.push_back({line, steps.size(), 1, words});
        return std::nullopt;
    } else if (words.Accept("end")) {
        CloseBlock(blocks);
    } else if (!words.AtEnd()) {
        const Verb& verb = VerbNamed(words.Text("a verb"));
        if (isPlaythrough && verb.kind == Verb::Kind::Shortcut) {
            throw Failure("\"{}\" is a shortcut, and a playthrough does only what a player can", verb.name);
        }
        steps.push_back({line, &verb, words});
        return std::nullopt;
    }
    words.ExpectEnd();
    return included;
}

void Script::CloseBlock(std::vector<Block>& blocks) {
    if (blocks.empty()) throw Failure("there is no repeat or if to end");
    const Block block = blocks.back();
    blocks.pop_back();

    // Blocks inside this one have closed by now, so the body is already written out. Skips count
    // from their own `if`, so they stay right when the body is copied or shifted.
    const auto first = steps.begin() + static_cast<std::ptrdiff_t>(block.firstStep);
    if (block.condition) {
        const size_t skip = static_cast<size_t>(steps.end() - first);
        steps.insert(first, {block.line, nullptr, *block.condition, skip});
        return;
    }
    const std::vector<Step> body(first, steps.end());
    // Checked before the copies are made. One step in a repeat of 1000 within another of 1000
    // gives exactly 1,000,000 and passes; with two steps the outer repeat is refused.
    if (body.size() * static_cast<size_t>(block.times) > kMostSteps) throw Failure("that is too many lines");
    steps.erase(first, steps.end());
    for (int i = 0; i < block.times; ++i) steps.insert(steps.end(), body.begin(), body.end());
}

void Script::Perform(const Step& step, Game& game) const {
    if (isPlaythrough && step.verb->kind == Verb::Kind::SetUp && game.HasStarted()) {
        throw Failure("in a playthrough, \"{}\" has to come before the game starts", step.verb->name);
    }
    // Set for each step, since an included line looks for its files beside its own script.
    game.scriptFolder = step.line.file.parent_path();
    const auto perform = [&] {
        Words words = Substituted(step.words, game);
        step.verb->perform(game, words);
        words.ExpectEnd();
        game.FailOnFaults();
    };
    // An ad that the game shows of itself covers everything, and takes the mouse, until the player closes it. He
    // closes it before he goes on, unless the line deals with the ad itself; and when a line fails under one that
    // came meanwhile, he closes that and tries again.
    const auto closeAd = [&] {
        const std::optional<std::string> closed = CloseAdInTheWay(game);
        if (closed) NoteAdClosed(game, *closed);
        return closed.has_value();
    };
    const bool dealsWithAd = AimsAtAd(step.line.text);
    game.line = fmt::format("{}:{}", step.line.file.filename().string(), step.line.number);
    game.lineDealsWithAd = dealsWithAd;
    if (!game.closesAds) return perform();
    if (game.HasStarted() && step.verb->kind == Verb::Kind::Play && !OnlyLooks(*step.verb) && !dealsWithAd) {
        closeAd();
    }
    try {
        perform();
        // A gesture that an ad came to cover before it was done is made again once the ad is closed, as he would.
        if (step.verb->name == "drag" && !dealsWithAd && IsAdInTheWay() && closeAd()) perform();
    } catch (const Failure&) {
        // A fault in the game is not put down to an ad, so it is thrown on. closeAd comes last
        // because it acts; when it closes nothing, the first failure stands. A failure of the
        // second try goes up to Play.
        if (Faults::Count() || dealsWithAd || !game.HasStarted() || !closeAd()) throw;
        perform();
    }
}

}  // namespace tiptoe::playtest
