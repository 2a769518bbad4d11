#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// While it lives, no file can grow past a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{8, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit usual{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PrefsTest : public testing::Test {
protected:
    TemporaryFolder folder;
    RunOptions options{.dataFolder = folder.Path()};
    fs::path file = folder.Path() / "preferences.txt";
};

TEST_F(PrefsTest, OutlastTheRunWithoutAFlush) {
    const std::string awkward = "a \"quoted\" \\ line\nend\nпароль";
    {
        TestRun run({}, options);
        Prefs::SetInt("Coins", -500);
        Prefs::SetFloat("Music", 0.1f);
        Prefs::SetString(awkward, awkward);
        Prefs::SetString("", "");
        Prefs::SetInt("Gone", 1);
        Prefs::Delete("Gone");
    }
    TestRun run({}, options);
    EXPECT_EQ(Prefs::GetInt("Coins"), -500);
    EXPECT_EQ(Prefs::GetFloat("Music"), 0.1f);
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_EQ(Prefs::GetString("", "fallback"), "");
    EXPECT_FALSE(Prefs::Has("Gone"));
    EXPECT_EQ(Prefs::GetInt("Music", 7), 7);
}

TEST_F(PrefsTest, ADamagedStoreIsSetAside) {
    const std::string start = "tiptoe preferences 1\nint \"Coins\" 5\n";
    for (const std::string& damaged : {std::string(), std::string("\0\xff", 2), start, start + "int \"A\" 1.5\nend",
                                       start + "int \"A\" 99999999999\nend", start + "text \"A\" \"cut\nend"}) {
        std::ofstream(file) << damaged;
        TestRun run({}, options);
        EXPECT_FALSE(Prefs::Has("Coins")) << damaged;
        EXPECT_TRUE(run.Logged("damaged"));
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(Contents(file.string() + ".damaged"), damaged);
    }
}

TEST_F(PrefsTest, AFullDiskKeepsTheOldStoreAndTheNextFlushTriesAgain) {
    TestRun run({}, options);
    Prefs::SetInt("Coins", 1);
    ASSERT_TRUE(Prefs::Flush());
    const std::string old = Contents(file);

    Prefs::SetInt("Coins", 2);
    const bool flushed = (FullDisk(), Prefs::Flush());
    EXPECT_FALSE(flushed);
    EXPECT_EQ(Contents(file), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    EXPECT_TRUE(Prefs::Flush());
    EXPECT_THAT(Contents(file), testing::HasSubstr("\"Coins\" 2"));
}

TEST(AtomicFile, AKillLeavesTheOldContentOrTheNew) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "deep/file";
    const std::string versions[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    ASSERT_FALSE(WriteFileAtomically(file, versions[0]));
    for (int round = 0; round < 10; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 0; i < 1000; ++i) static_cast<void>(WriteFileAtomically(file, versions[i % 2]));
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string found = Contents(file);
        EXPECT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes";
    }
}

TEST(Application, OpensOnlyWebAddresses) {
    struct Browser : Host {
        void OpenUrl(const std::string& url) override { opened.push_back(url); }
        void Rumble(float) override {}
        std::vector<std::string> opened;
    } browser;
    TestRun run;
    Application::SetHost(&browser);
    for (const char* url :
         {"https://example.org/?id=a", "file:///etc/passwd", "--help", "", "http://a b", "http://a\n"}) {
        Application::OpenUrl(url);
    }
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://example.org/?id=a"));
}

TEST(Application, TellsOfEachPauseAndOfQuittingOnce) {
    TestRun run("- name: Listener");
    std::string heard;
    Application::OnPause().Add(&run["Listener"], [&heard](bool paused) { heard += paused ? "pause " : "resume "; });
    Application::OnQuit().Add(&run["Listener"], [&heard] {
        heard += "quit";
        throw Fault("slip");
    });
    for (bool paused : {false, true, true, false}) Application::SetPaused(paused);
    Application::Finish();
    Application::Finish();
    EXPECT_EQ(heard, "pause resume quit");
    EXPECT_EQ(run.TakeFaults(), 1);
}

TEST(Device, ASetClockRunsOnInRealTime) {
    TestRun run;
    run.Play(3.5);
    Device::Current().SetLocalTime({2025, 12, 31, 23, 59, 59});
    Time::SetScale(0);
    run.Frames(120);
    EXPECT_EQ(Device::Current().LocalTime(), (DateTime{2026, 1, 1, 0, 0, 1}));
}

}  // namespace
}  // namespace tiptoe
