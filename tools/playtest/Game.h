#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Run.h"

namespace tiptoe::playtest {

class Photographer;

struct GameOptions {
    RunOptions run;
    /// Where screenshots go; with none they are skipped, and no GL is needed.
    std::filesystem::path shotFolder;
    /// A fresh data folder keeps the shipped ad settings, with their test ads, as a player has them, rather than
    /// switching ads off.
    bool shippedAds = false;
    /// Print the game's whole log, not just its warnings and errors.
    bool verbose = false;
};

/// The game as one script plays it: at a fixed rate, without a window, as fast as the machine goes.
class Game {
public:
    static constexpr int kFrameRate = 60;
    /// How long a frame waits while work on other threads is under way.
    static constexpr std::chrono::milliseconds kCatchUp{1};
    /// Seconds that a movement of the mouse or a finger takes unless the script says otherwise.
    static constexpr float kUsualGesture = 0.3f;

    /// At least one.
    static int FramesIn(float seconds);

    explicit Game(GameOptions options);
    ~Game();

    /// Loads a scene and plays its first frame.
    void Open(std::string_view scene);
    bool HasStarted() const { return started; }
    /// Fails at the first fault.
    void Frames(int count = 1);
    void Play(float seconds) { Frames(FramesIn(seconds)); }
    /// Over all its runs.
    float SecondsPlayed() const { return static_cast<float>(framesPlayed) / kFrameRate; }
    void FailOnFaults() const;

    /// Ends the run as quitting does.
    void Quit();
    /// Quits and begins a new run on the same device with the same data folder.
    void Restart();

    /// Null when screenshots are skipped.
    Photographer* GetPhotographer() const { return photographer.get(); }

    std::function<void()> afterFrame;
    /// Closes each ad that the game shows of itself as soon as it lets him, as a player does, unless the line that
    /// is played deals with the ad itself. A script that turns the ads on meets them itself.
    bool closesAds = false;
    /// The line that is played, for notes, and whether it deals with an ad itself.
    std::string line;
    bool lineDealsWithAd = false;
    /// An ad is being closed: the frames meanwhile look for no other.
    bool closingAd = false;
    std::vector<std::string> log;
    /// Every text that has been on the screen, with the seconds played when it was last there, once notesTexts is set.
    NameMap<float> seen;
    bool notesTexts = false;
    /// What `remember` has noted.
    NameMap<std::string> remembered;
    /// Of the script that holds the current line.
    std::filesystem::path scriptFolder;
    /// What a verb keeps for the rest of the script, such as a web server.
    std::vector<std::shared_ptr<void>> held;

private:
    void Record(Log::Level level, std::string_view line);
    void NoteTextsShown();
    void CloseAdThatLetsHim();

    GameOptions options;
    TemporaryFolder freshDataFolder;
    Log::Sink earlierSink;
    std::unique_ptr<Photographer> photographer;
    std::unique_ptr<Run> run;
    bool started = false;
    int framesPlayed = 0;
};

}  // namespace tiptoe::playtest
