#include "Ads.h"

#include <set>

#include "Targets.h"
#include "Verbs.h"
#include "engine/time/Time.h"
#include "engine/ui/Ui.h"
#include "monetisation/ads/AdScreen.h"
#include "monetisation/ads/TolvTimer.h"

namespace tiptoe::playtest {
namespace {

/// Longer than any count, reward or loading card lasts.
constexpr float kLongestWait = 15;
constexpr float kBackInTheGame = 0.5f;

bool IsLoadingCardUp() {
    const AdLoadingPrompt* prompt = AdLoadingPrompt::Instance.Get();
    return prompt && prompt->Panel && prompt->Panel->IsActive();
}

bool IsFullScreenUp() { return AdScreen::Instance && AdScreen::Instance->IsFullScreenOpen(); }

/// Its close button takes a press, and a rewarded ad has given what it was watched for.
bool MayCloseUp() {
    const AdScreen& screen = *AdScreen::Instance;
    if (screen.OpenFormat() == AdFormat::Rewarded && !screen.IsRewardGiven()) return false;
    try {
        return static_cast<bool>(Ui::Locate(ObjectNamed("Close Ad")));
    } catch (const Missing&) {
        return false;
    }
}

/// The names and paths of the object and all within it.
void CollectNames(const Object& object, std::vector<std::string>& paths, std::set<std::string, std::less<>>& names) {
    names.insert(object.Name());
    paths.push_back(object.Path());
    for (const Object* child : object.Children()) CollectNames(*child, paths, names);
}

/// The words of a line as a script splits them, with double quotes keeping blanks.
std::vector<std::string_view> WordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    for (size_t at = 0; at < line.size();) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        const bool quoted = line[at] == '"';
        const size_t from = at + (quoted ? 1 : 0);
        size_t to = line.find_first_of(quoted ? "\"" : " \t", from);
        if (to == std::string_view::npos) to = line.size();
        words.push_back(line.substr(from, to - from));
        at = to + 1;
    }
    return words;
}

}  // namespace

bool MayCloseAd() { return IsFullScreenUp() && MayCloseUp(); }

void NoteAdClosed(Game& game, const std::string& closed) {
    fmt::print("     {}: closed {}\n", game.line, closed);
    game.log.push_back("Closed an ad in the way: " + closed);
}

bool IsAdInTheWay() { return IsLoadingCardUp() || IsFullScreenUp(); }

bool AimsAtAd(std::string_view line) {
    if (!AdScreen::Instance) return false;
    std::vector<std::string> paths;
    std::set<std::string, std::less<>> names;
    CollectNames(AdScreen::Instance->Owner(), paths, names);
    // A widget is named by its name or by the end of its path, perhaps with a field after a colon.
    return std::ranges::any_of(WordsOf(line), [&](std::string_view word) {
        word = word.substr(0, word.find(':'));
        if (word.find('/') == std::string_view::npos) return names.contains(word);
        return std::ranges::any_of(paths, [word](const std::string& path) {
            return path.ends_with(word) && (path.size() == word.size() || path[path.size() - word.size() - 1] == '/');
        });
    });
}

std::optional<std::string> CloseAdInTheWay(Game& game) {
    if (!IsAdInTheWay() || game.closingAd) return std::nullopt;
    struct Closing {
        explicit Closing(bool& flag) : flag(flag) { flag = true; }
        ~Closing() { flag = false; }
        bool& flag;
    } closing(game.closingAd);
    const double since = Time::RealNow();
    const auto waited = [since] { return static_cast<float>(Time::RealNow() - since); };
    while (IsLoadingCardUp() && !IsFullScreenUp() && waited() < kLongestWait) game.Frames();
    if (!IsFullScreenUp()) {
        if (IsLoadingCardUp()) throw Failure("the card that says an ad is loading stayed for {} s", kLongestWait);
        return "the card that said an ad was loading, which went by itself";
    }
    const std::string what =
        fmt::format("{} of {}", NameOf(AdScreen::Instance->OpenFormat()), AdScreen::Instance->OpenNetwork());
    while (!MayCloseUp() && waited() < kLongestWait) game.Frames();
    if (!MayCloseUp()) throw Failure("the {} could not be closed in {} s", what, kLongestWait);
    Words close("\"Close Ad\"");
    VerbNamed("click").perform(game, close);
    if (IsFullScreenUp()) throw Failure("the {} stayed up after its close button was pressed", what);
    // He takes a moment to be back in the game, as the game takes one to give him the controls again.
    game.Play(kBackInTheGame);
    return waited() < kBackInTheGame + 0.1f
               ? what
               : fmt::format("{}, once it let him after {:.1f} s", what, waited() - kBackInTheGame);
}

}  // namespace tiptoe::playtest
