/*
 * Checks the platform layer against real files, processes and signals. Most tests work on the
 * preferences: a TestRun stands for one start and stop of the game, reading the store in the data
 * folder when it is built and writing changes back when it is destroyed. That is why runs sit in
 * blocks of their own wherever a test needs the run to have ended before it looks at the disk or
 * starts the next one. The remaining tests kill processes in the middle of a write, and check
 * which addresses reach the host, what listeners hear and how a set clock runs on.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/FullDisk.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

namespace fs = std::filesystem;

// Reads the bytes as they are. A file that cannot be opened gives an empty string, just as an
// empty file does.
std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Members are built in the order they are declared, so folder must stay first: options and file
// take their values from its path.
class PrefsTest : public testing::Test {
protected:
    TemporaryFolder folder;
    RunOptions options{.dataFolder = folder.Path()};
    fs::path file = folder.Path() / "preferences.txt";
};

TEST_F(PrefsTest, OutlastTheRunWithoutAFlush) {
    // Holds what a line-based text format has to escape, quotes, a backslash and line breaks,
    // along with letters outside ASCII. It serves as key and as value.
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
    // The fallback tells a stored empty string from a missing key, which would give "fallback".
    EXPECT_EQ(Prefs::GetString("", "fallback"), "");
    EXPECT_FALSE(Prefs::Has("Gone"));
    // Music is stored as a fraction, so reading it as a whole number gives the fallback 7 rather
    // than a converted 0.
    EXPECT_EQ(Prefs::GetInt("Music", 7), 7);
}

TEST_F(PrefsTest, ADamagedStoreKeepsWhatReadsAndIsSetAside) {
    // There is no closing "end" line, so this text alone already counts as a store cut short, as
    // the third row expects. Its one entry still reads.
    const std::string start = "tiptoe preferences 1\nint \"Coins\" 5\n";
    const struct {
        std::string text;
        bool keepsCoins;
    } damages[] = {
        {"", false},
        {std::string("\0\xff", 2), false},
        {start, true},
        {start + "int \"A\" 1.5\nend", true},
        {start + "int \"A\" 99999999999\nend", true},
        {start + "text \"A\" \"cut\nend", true},
        {"tiptoe preferences 1\nfloat \"Sensitivity\" nan\nint \"Coins\" 5\nfloat \"B\" -inf\nend\n", true},
        {"tiptoe preferences 1\nbool \"A\" 1\nint \"Coins\" 5\nend\n", true},
    };
    for (const auto& [damaged, keepsCoins] : damages) {
        std::ofstream(file) << damaged;
        {
            TestRun run({}, options);
            EXPECT_EQ(Prefs::GetInt("Coins", -1), keepsCoins ? 5 : -1) << damaged;
            EXPECT_EQ(Prefs::GetFloat("Sensitivity", 2), 2) << damaged;
            // The broken entry is dropped and only that one: in the rows with nan and -inf, Coins
            // stands between the two and is kept.
            EXPECT_FALSE(Prefs::Has("A") || Prefs::Has("B")) << damaged;
            EXPECT_TRUE(run.Logged("damaged"));
            EXPECT_TRUE(run.Logged(keepsCoins ? "keeps the 1 of them that read" : "starts with defaults"));
            EXPECT_EQ(Contents(file.string() + ".damaged"), damaged);
        }
        // What did read is written back, and the next start finds nothing damaged.
        EXPECT_EQ(fs::exists(file), keepsCoins);
        TestRun run({}, options);
        EXPECT_EQ(Prefs::GetInt("Coins", -1), keepsCoins ? 5 : -1);
        EXPECT_FALSE(run.Logged("damaged"));
        // Without this the next row's store would be set aside under a numbered name, and the
        // check of ".damaged" would read the previous row's text.
        fs::remove(file.string() + ".damaged");
    }
}

TEST_F(PrefsTest, ASecondDamageIsSetAsideBesideTheFirst) {
    for (const std::string damaged : {"first", "second", "third"}) {
        // The copies set aside earlier stay in place, so each start has to find a free name: first
        // none, then -2, then -3.
        std::ofstream(file) << damaged;
        TestRun run({}, options);
        EXPECT_FALSE(Prefs::Has("Coins"));
    }
    EXPECT_EQ(Contents(file.string() + ".damaged"), "first");
    EXPECT_EQ(Contents(file.string() + ".damaged-2"), "second");
    EXPECT_EQ(Contents(file.string() + ".damaged-3"), "third");
}

TEST_F(PrefsTest, ANonFiniteFractionReadsAsTheFallback) {
    {
        TestRun run({}, options);
        Prefs::SetFloat("Sensitivity", 0.5f);
        Prefs::SetFloat("Sensitivity", std::numeric_limits<float>::quiet_NaN());
        // The fallback 1 shows that setting NaN does not leave the earlier 0.5 in force.
        EXPECT_EQ(Prefs::GetFloat("Sensitivity", 1), 1);
        Prefs::SetFloat("Music", std::numeric_limits<float>::infinity());
    }
    TestRun run({}, options);
    EXPECT_FALSE(Prefs::Has("Sensitivity") || Prefs::Has("Music"));
    // A stored "nan" would count as damage at the next start, so the values must have been left
    // out when the store was written.
    EXPECT_FALSE(run.Logged("damaged"));
}

TEST_F(PrefsTest, AStoreThatIsThereButCannotBeReadIsSetAsideAndNeverWrittenOver) {
    // A read that fails as on a failing disk, with an input-output error.
    ASSERT_EQ(symlink("/proc/self/mem", file.c_str()), 0);
    {
        TestRun run({}, options);
        EXPECT_EQ(Prefs::GetInt("Coins", 7), 7);
        EXPECT_TRUE(run.Logged("Cannot read the preferences"));
        EXPECT_TRUE(run.Logged("They are kept as " + file.string() + ".damaged"));
        Prefs::SetInt("Spins", 1);
    }
    // What was set aside is the link itself, so the entry was moved and not copied. The name is
    // then free for a new store, which the next run reads Spins from.
    EXPECT_TRUE(fs::is_symlink(file.string() + ".damaged"));
    {
        TestRun run({}, options);
        EXPECT_EQ(Prefs::GetInt("Spins"), 1);
    }
    // A file that may not be read, where permissions hold.
    if (getuid() == 0) return;
    std::ofstream(file) << "tiptoe preferences 1\nint \"Coins\" 5000\nend\n";
    fs::permissions(file, fs::perms::none);
    {
        TestRun run({}, options);
        EXPECT_FALSE(Prefs::Has("Coins"));
        Prefs::SetInt("Spins", 2);
    }
    // The first half of the test took ".damaged", so this one is the second. It kept its lack of
    // permissions when it was moved and must be made readable before its content can be compared.
    fs::permissions(file.string() + ".damaged-2", fs::perms::owner_read);
    EXPECT_THAT(Contents(file.string() + ".damaged-2"), testing::HasSubstr("\"Coins\" 5000"));
}

TEST_F(PrefsTest, TemporaryFilesOfWritesThatAKillCutShortGoAtTheNextStart) {
    fs::create_directories(folder.Path() / "SomeData");
    // Each name ends in ".tmp-" and six letters or digits, and they lie both in the data folder
    // and one folder down. "notes.tmp-of-mine" below has seven characters there, one of them a
    // dash, and so must stay.
    const fs::path left[] = {file.string() + ".tmp-AbC123", folder.Path() / "SomeData/d.snap.tmp-x1Y2z3",
                             folder.Path() / "IconImagecom.example.a.png.tmp-Qq0000",
                             folder.Path() / "Icon_MoreApps.json.tmp-abcdef"};
    const fs::path kept[] = {folder.Path() / "SomeData/d.snap", folder.Path() / "notes.tmp-of-mine"};
    const fs::path writing = folder.Path() / "SomeData/d.snap.tmp-Busy01";
    for (const fs::path& name : left) std::ofstream(name) << "half";
    for (const fs::path& name : kept) std::ofstream(name) << "whole";
    std::ofstream(writing) << "half";
    // Another running game is still writing that one, and holds it.
    const int held = open(writing.c_str(), O_RDONLY | O_CLOEXEC);
    // A flock belongs to the opened file and not to the process, so this lock stands in the way of
    // the run below even though both are in one process.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    { TestRun run({}, options); }
    close(held);
    for (const fs::path& name : left) EXPECT_FALSE(fs::exists(name)) << name;
    for (const fs::path& name : kept) EXPECT_TRUE(fs::exists(name)) << name;
    EXPECT_TRUE(fs::exists(writing));
}

TEST_F(PrefsTest, OnlyARegularFileIsRead) {
    // Opening a pipe for reading normally waits until someone opens it for writing, which nobody
    // does here, so a start that did so would hang.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    const auto started = std::chrono::steady_clock::now();
    {
        TestRun run({}, options);
        EXPECT_EQ(Prefs::GetInt("Coins", 7), 7);
        EXPECT_TRUE(run.Logged("Cannot read the preferences"));
        Prefs::SetInt("Coins", 8);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // The pipe is replaced by the file when the run ends.
    EXPECT_TRUE(fs::is_regular_file(file));
    TestRun run({}, options);
    EXPECT_EQ(Prefs::GetInt("Coins"), 8);
}

TEST_F(PrefsTest, AFullDiskKeepsTheOldStoreAndTheNextFlushTriesAgain) {
    TestRun run({}, options);
    Prefs::SetInt("Coins", 1);
    ASSERT_TRUE(Prefs::Flush());
    const std::string old = Contents(file);

    Prefs::SetInt("Coins", 2);
    // The temporary FullDisk lives until the end of the whole expression, so it covers this Flush
    // and is gone before the checks and the second Flush.
    const bool flushed = (FullDisk(), Prefs::Flush());
    EXPECT_FALSE(flushed);
    EXPECT_EQ(Contents(file), old);
    // The store is the only entry, so the failed write left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);

    // Nothing was set since the failure, so the change has to have stayed pending for this Flush
    // to write it.
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_THAT(Contents(file), testing::HasSubstr("\"Coins\" 2"));
}

TEST(AtomicFile, AKillLeavesTheOldContentOrTheNew) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "deep/file";
    // The two differ in length and in every byte, so a cut or mixed file equals neither.
    const std::string versions[] = {std::string(200'000, 'a'), std::string(300'000, 'b')};
    // A successful write returns something that tests false. The folder "deep" does not exist yet,
    // so the write has to create it.
    ASSERT_FALSE(WriteFileAtomically(file, versions[0]));
    for (int round = 0; round < 10; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (int i = 0; i < 1000; ++i) static_cast<void>(WriteFileAtomically(file, versions[i % 2]));
            // Leaves without running destructors or the test framework's exit code, which belong
            // to the parent. The child's copy of folder would otherwise delete the parent's files.
            _exit(0);
        }
        // The wait grows from 0 to 6300 microseconds over the ten rounds, so that the kill lands
        // at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(writer, SIGKILL);
        // Once this returns the writer is gone, so nothing changes the file while it is read.
        waitpid(writer, nullptr, 0);
        const std::string found = Contents(file);
        EXPECT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes";
    }
    // A killed write holds nothing, so its temporary file goes at once.
    RemoveStaleTemporaries(file);
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Application, OpensOnlyWebAddresses) {
    struct Browser : Host {
        void OpenUrl(const std::string& url) override { opened.push_back(url); }
        void Rumble(float) override {}
        std::vector<std::string> opened;
    } browser;
    TestRun run;
    // browser is declared before run and so destroyed after it, which keeps this pointer valid
    // until the run has ended.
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
        // The throw comes after the word is noted. It must be caught and counted as one fault, and
        // must not make the second Finish call the listener again.
        throw Fault("slip");
    });
    // Only changes are told: the first false matches the starting state and the second true
    // repeats the one before, so four calls give one "pause" and one "resume".
    for (bool paused : {false, true, true, false}) Application::SetPaused(paused);
    Application::Finish();
    Application::Finish();
    EXPECT_EQ(heard, "pause resume quit");
    EXPECT_EQ(run.TakeFaults(), 1);
}

TEST(Device, ASetClockRunsOnInRealTime) {
    TestRun run;
    run.Play(3.5);
    // Time has already been played here, so the clock must count from the moment it is set and not
    // from the start of the run.
    Device::Current().SetLocalTime({2025, 12, 31, 23, 59, 59});
    Time::SetScale(0);
    run.Frames(120);
    // 120 frames at 60 a second are two seconds, which carry 23:59:59 over into the new year
    // although the game's own time stands still.
    EXPECT_EQ(Device::Current().LocalTime(), (DateTime{2026, 1, 1, 0, 0, 1}));
}

}  // namespace
}  // namespace tiptoe
