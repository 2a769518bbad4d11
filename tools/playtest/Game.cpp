/*
 * Runs the game for a script, one fixed step of a sixtieth of a second at a time. Whatever needs
 * time to pass comes down to Frames, which after each step checks for faults, notes texts, closes
 * ads and calls the script's hook, in that order. Open has to come first, and again after Restart,
 * which swaps the run but keeps the device, the data folder and the count of frames.
 */
#include "Game.h"

#include <thread>

#include "Ads.h"
#include "Failure.h"
#include "Photographer.h"
#include "app/Types.h"
#include "engine/base/BackgroundWork.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/Ui.h"
#include "monetisation/ads/AdsSettings.h"

namespace tiptoe::playtest {

// 0.3 s gives 18 frames; 0 s still gives one, so a wait of no length lets the game take in new
// input.
int Game::FramesIn(float seconds) { return std::max(1, static_cast<int>(std::lround(seconds * kFrameRate))); }

Game::Game(GameOptions given) : closesAds(given.shippedAds), options(std::move(given)) {
    // The chosen folder is kept in `options.run`, from which Restart builds the next run, so saved
    // data outlives a restart.
    if (options.run.dataFolder.empty()) {
        options.run.dataFolder = freshDataFolder.Path();
        // Test ads only where a script asks for them, with `ads on`, or all of them do.
        if (!options.shippedAds) AdsSettings::Silence(options.run.dataFolder);
    }
    if (!options.shotFolder.empty()) photographer = std::make_unique<Photographer>(options.shotFolder);
    run = std::make_unique<Run>(GameTypes(), options.run);
    earlierSink = Log::SetCapture([this](Log::Level level, std::string_view line) { Record(level, line); });
}

// The sink calls Record on this object, so it goes before anything is torn down.
Game::~Game() {
    Log::SetSink(earlierSink);
    run.reset();
}

void Game::Open(std::string_view scene) {
    if (!Scenes::Exists(scene)) {
        throw Failure("there is no scene \"{}\", only: {}", scene, fmt::join(Scenes::Names(), ", "));
    }
    run->Open(scene);
    started = true;
    Frames();
}

void Game::Frames(int count) {
    if (!started) throw Failure("the game has not started: open a scene first");
    // Once the game is quitting, the remaining frames are dropped without a failure.
    for (int frame = 0; frame < count && !Application::IsQuitting(); ++frame) {
        // The game plays much faster than real time: what runs on other threads gets a moment to keep up, as it
        // would on a busy machine at 60 frames a second.
        if (WebRequest::Pending() > 0 || BackgroundWork::Running() > 0) std::this_thread::sleep_for(kCatchUp);
        run->Frame(1.f / kFrameRate);
        ++framesPlayed;
        FailOnFaults();
        if (notesTexts) NoteTextsShown();
        if (closesAds) CloseAdThatLetsHim();
        if (afterFrame) afterFrame();
    }
}

void Game::FailOnFaults() const {
    if (const int faults = Faults::Count()) {
        throw Failure("{} fault(s) or content mistake(s), logged above, at {:.2f} s", faults, Time::RealNow());
    }
}

// Faults are counted after Finish, so those raised while the game ends fail the script too.
void Game::Quit() {
    Application::Finish();
    FailOnFaults();
}

// The device is copied before the old run goes and put back once the new one stands. The log is
// cleared last, which also drops what the new run logged while it was built.
void Game::Restart() {
    Quit();
    const Device device = Device::Current();
    run.reset();
    run = std::make_unique<Run>(GameTypes(), options.run);
    Device::Current() = device;
    started = false;
    log.clear();
    seen.clear();
}

void Game::CloseAdThatLetsHim() {
    if (closingAd || lineDealsWithAd || !MayCloseAd()) return;
    if (const std::optional<std::string> closed = CloseAdInTheWay(*this)) NoteAdClosed(*this, *closed);
}

void Game::NoteTextsShown() {
    for (const Ui::VisibleText& visible : Ui::VisibleTexts()) seen.insert_or_assign(visible.text, SecondsPlayed());
}

void Game::Record(Log::Level level, std::string_view line) {
    log.emplace_back(line);
    if (options.verbose || level != Log::Level::Info) fmt::print(stderr, "{}\n", line);
}

}  // namespace tiptoe::playtest
