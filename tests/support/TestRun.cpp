/*
 * Wraps a Run for tests: it captures the log, supplies a throwaway data folder, plays frames of
 * fixed length and turns untaken faults into test failures. The constructor starts the capture
 * before it builds the Run, and the destructor ends it only after the Run is gone, so messages
 * from both ends are caught. Faults are counted as a difference from the last TakeFaults, which
 * the destructor calls one final time.
 */
#include "support/TestRun.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/assets/Content.h"
#include "monetisation/ads/AdsSettings.h"

namespace tiptoe {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tiptoe-test-XXXXXX";
    // mkdtemp writes the chosen name over the six X's, so it needs a string of its own to change.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

TestRun::TestRun(std::string_view scene, RunOptions options, TypeRegistry testTypes) : types(std::move(testTypes)) {
    earlierSink = Log::SetCapture([this](Log::Level level, std::string_view line) {
        log.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    // A folder given by the test is used as it is: its ad settings are not silenced, and the
    // destructor leaves it in place because `temporaryFolder` stays empty.
    if (options.dataFolder.empty()) {
        options.dataFolder = temporaryFolder = MakeTemporaryFolder();
        // A test of ads gives its own settings.
        AdsSettings::Silence(temporaryFolder);
    }
    run = std::make_unique<Run>(types, std::move(options));
    if (!scene.empty()) OpenText(scene);
}

TestRun::~TestRun() {
    // The Run goes first, while errors are still captured and its data folder still exists.
    run.reset();
    Log::SetSink(std::move(earlierSink));
    if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder);
    constexpr size_t kMostShown = 20;
    errors.resize(std::min(errors.size(), kMostShown));
    const int unexpectedFaults = TakeFaults();
    EXPECT_EQ(unexpectedFaults, 0) << fmt::format("{}", fmt::join(errors, "\n"));
}

void TestRun::OpenText(std::string_view scene) {
    Content::AddFile("scenes/Test.yaml", std::string(scene));
    Open("Test");
}

void TestRun::Open(std::string_view sceneName) { EXPECT_TRUE(run->Open(sceneName)) << "no scene " << sceneName; }

void TestRun::Frames(int count) {
    for (int i = 0; i < count; ++i) run->Frame(kFrame);
}

// Rounds rather than truncates, since 0.05 / kFrame may come out just below 3 and would lose a
// frame. Less than half a frame plays nothing.
void TestRun::Play(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

bool TestRun::PlayUntil(const std::function<bool()>& condition, float withinSeconds) {
    // The condition is checked before the first frame and again after the last: one second allows
    // 60 frames and 61 checks.
    for (long frames = std::lround(withinSeconds / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        Frames();
    }
    return true;
}

Object& TestRun::operator[](std::string_view path) const {
    Object* found = FindObject(path, true);
    if (!found) throw Fault(fmt::format("no object \"{}\"", path));
    return *found;
}

bool TestRun::Logged(std::string_view part) const {
    return std::ranges::any_of(log, [part](const std::string& line) { return line.find(part) != line.npos; });
}

// With 5 faults so far and 2 already taken it returns 3 and remembers 5, so a second call gives 0.
int TestRun::TakeFaults() { return Faults::Count() - std::exchange(takenFaults, Faults::Count()); }

void ExpectTheHouseCheckFinds(std::span<const ContentDamage> damages) {
    for (const ContentDamage& damage : damages) {
        SCOPED_TRACE(damage.report);
        TestRun run;
        std::string text = *Content::ReadFile(damage.file);
        const size_t at = text.find(damage.from);
        // A fatal failure leaves the function, so a slip whose text is no longer in the file also
        // skips the damages after it.
        ASSERT_NE(at, std::string::npos);
        // The damaged text must be in place before the scene opens. A new TestRun for each damage
        // keeps the slips apart.
        Content::AddFile(damage.file, text.replace(at, damage.from.size(), damage.to));
        run.Open("GamePlay");
        Run::Current().CheckScene();
        // Taking the faults also keeps the TestRun's destructor from failing the test over them.
        EXPECT_GT(run.TakeFaults(), 0);
        EXPECT_TRUE(run.Logged(damage.report));
    }
}

// Only the content folder has to exist, as canonical demands; the path below its sibling "tests"
// is not checked.
std::filesystem::path TestFile(std::string_view path) {
    return std::filesystem::canonical(Content::DefaultFolder()).parent_path() / "tests" / path;
}

}  // namespace tiptoe
