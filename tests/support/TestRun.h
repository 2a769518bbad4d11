#pragma once

#include <gmock/gmock.h>

#include "app/Types.h"
#include "engine/scene/Find.h"
#include "engine/scene/Run.h"

namespace tiptoe {

/// A run over the real content and types, with a temporary data folder and a captured log.
/// The test fails on any fault or content mistake that it has not taken.
///
///     TestRun run(R"(
///     - name: Lamp
///       Light: {intensity: 2}
///     )");
///     run.Play(0.5);
///     EXPECT_EQ(run.Get<Light>("Lamp").intensity, 2);
class TestRun {
public:
    static constexpr float kFrame = 1.f / 60;

    /// With a scene's text, opens it as the scene "Test".
    explicit TestRun(std::string_view scene = {}, RunOptions options = {}, TypeRegistry types = GameTypes());
    ~TestRun();

    /// The game's types and some of the test's own.
    template <class... Components>
    static TypeRegistry TypesWith() {
        TypeRegistry types = GameTypes();
        types.Add<Components...>();
        return types;
    }

    /// Replaces the scene with one of this text. Stage preferences or device facts before it.
    void OpenText(std::string_view scene);
    void Open(std::string_view sceneName);

    void Frames(int count = 1);
    void Play(float seconds);
    /// Plays until the condition holds; false if it does not within the time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float withinSeconds);

    /// By name or path, active or not. A missing one ends the test.
    Object& operator[](std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return (*this)[path].Require<T>();
    }
    /// The first T in the scene.
    template <class T>
    T& Get() const {
        return *Ref<T>(Find<T>(true));
    }

    const std::vector<std::string>& LogLines() const { return log; }
    bool Logged(std::string_view part) const;
    /// How many faults and mistakes there were since the last call; the test then answers for them.
    int TakeFaults();
    const std::filesystem::path& DataFolder() const { return run->Options().dataFolder; }

private:
    TypeRegistry types;
    std::vector<std::string> log, errors;
    Log::Sink earlierSink;
    std::filesystem::path temporaryFolder;
    std::unique_ptr<Run> run;
    int takenFaults = 0;
};

/// A folder or file below tests/.
std::filesystem::path TestFile(std::string_view path);

/// A slip in one content file, whose first `from` becomes `to`, and a part of what the content check says of it.
struct ContentDamage {
    std::string file, from, to, report;
};
/// Opens GamePlay with each damage alone, has every component check itself and expects the report.
void ExpectTheHouseCheckFinds(std::span<const ContentDamage> damages);

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::length(arg - expected) <= tolerance; }

}  // namespace tiptoe

namespace glm {
inline void PrintTo(const vec3& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace glm
