// The device, the stored preferences, and starting and leaving the game.

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "Failure.h"
#include "Verbs.h"
#include "app/ScreenSize.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "monetisation/ads/AdsSettings.h"

namespace tiptoe::playtest {
namespace {

void Pref(Game&, Words& words) {
    const std::string key = words.Text("a key");
    // Asked before the value is taken, while the words still stand at it. The spelling picks the
    // stored type: 3 goes in as an integer, 3.0 as a float and abc as a string.
    const bool isNumber = words.AtNumber();
    const std::string value = words.Text("a value");
    if (!isNumber) {
        Prefs::SetString(key, value);
    } else if (value.find('.') == std::string::npos) {
        Prefs::SetInt(key, std::stoi(value));
    } else {
        Prefs::SetFloat(key, static_cast<float>(*ParseNumber(value)));
    }
}

void Touch(Game&, Words& words) {
    const bool on = words.Accept("on");
    if (!on) words.Expect("off");
    Device::Current().platform = on ? Platform::Android : Platform::Desktop;
}

void Language(Game&, Words& words) { Device::Current().language = words.Text("a language code"); }

void Memory(Game&, Words& words) { Device::Current().memoryMb = words.Whole("megabytes"); }

void SetClock(Game&, Words& words) {
    const std::string text = words.Rest();
    DateTime now;
    // Five means that every field was read. A date with no time after it gives 3 and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d", &now.year, &now.month, &now.day, &now.hour, &now.minute) !=
        5) {
        throw Failure("expected a date and time such as 2025-12-31 23:57");
    }
    Device::Current().SetLocalTime(now);
}

void Size(Game& game, Words& words) {
    const std::optional<ScreenSize> size = ParseScreenSize(words.Text("a size"));
    if (!size) throw Failure("expected a size such as 1280x720");
    Device::Current().screenWidth = size->width;
    Device::Current().screenHeight = size->height;
    if (game.HasStarted()) game.Frames();
}

void OpenScene(Game& game, Words& words) {
    const std::vector<std::string> names = Scenes::Names();
    // Without a name the first scene opens. When there are no scenes at all, Text is asked
    // instead, which keeps front() off an empty list.
    game.Open(words.AtEnd() && !names.empty() ? names.front() : words.Text("a scene"));
}

void Restart(Game& game, Words&) { game.Restart(); }

void Ads(Game& game, Words& words) {
    // With `shipped`, he closes each ad as it lets him, as `--ads` has it; a script that turns them on or off meets
    // them itself.
    game.closesAds = words.Accept("shipped");
    // Plain `on` and `off` leave closesAds false, so either one also undoes an earlier `shipped`.
    const bool on = game.closesAds || words.Accept("on");
    if (!on) words.Expect("off");
    if (on) {
        // Removing a file that is not there is no error, so `ads on` can come twice running.
        std::filesystem::remove(DataFolder::Path() / AdsSettings::kFile);
    } else {
        AdsSettings::Silence(DataFolder::Path());
    }
}

void Data(Game& game, Words& words) {
    const std::filesystem::path file = game.scriptFolder / words.Text("a file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure("there is no file {}", file.string());
    std::string body{std::istreambuf_iterator<char>(in), {}};
    // Longer names first, so that "$web" does not take the start of "$website".
    std::vector<std::pair<std::string, std::string>> named(game.remembered.begin(), game.remembered.end());
    std::ranges::sort(named, [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    for (const auto& [name, value] : named) {
        // Moves on past the value just put in, so a value that holds its own `$NAME` cannot keep
        // the loop going for ever. The 1 added to the name's length covers the dollar: for `$web`,
        // four characters are replaced.
        for (size_t at = 0; (at = body.find("$" + name, at)) != std::string::npos; at += value.size()) {
            body.replace(at, name.size() + 1, value);
        }
    }
    // Folders in the script's path are dropped: `saves/a.json` lands directly in the data folder,
    // over a file of that name. The stream is a temporary, closed when the statement ends, so the
    // next step does not meet a half-written file.
    std::ofstream(DataFolder::Path() / file.filename(), std::ios::binary) << body;
}

void Background(Game& game, Words&) {
    Application::SetPaused(true);
    Application::SetPaused(false);
    game.Frames();
}

}  // namespace

VerbList SetUpVerbs() {
    using enum Verb::Kind;
    // Script::Perform goes by the kind SetUp when it refuses a verb in a playthrough that has
    // started. The last three leave their kind to Verb's default.
    return {
        {"pref", "KEY VALUE", Pref, SetUp},
        {"touch", "on|off", Touch, SetUp},
        {"language", "CODE", Language, SetUp},
        {"memory", "MEGABYTES", Memory, SetUp},
        {"clock", "YYYY-MM-DD HH:MM", SetClock, SetUp},
        {"ads", "on|off|shipped", Ads, SetUp},
        {"data", "FILE", Data, SetUp},
        {"scene", "[NAME]", OpenScene, SetUp},
        {"size", "WxH", Size},
        {"restart", "", Restart},
        {"background", "", Background},
    };
}

}  // namespace tiptoe::playtest
