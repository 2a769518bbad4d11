/*
 * Tests a place that holds one component of a scene: found by search on first use, added on
 * demand, or claimed by the component as it is created. Two small components stand for these uses,
 * and both keep their place in a static that lives on between runs.
 */
#include "core/services/SceneInstance.h"

#include "engine/scene/Find.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

/// Takes no place of its own: it is only ever found.
struct Sought : Component {
    static void Describe(Type<Sought>&) {}
    static inline SceneInstance<Sought> instance;
};

/// Takes the place at its creation, by the first-come rule or by leaving a later one alive.
struct Claimer : Component {
    static void Describe(Type<Claimer>& type) { type.Field("destroysLater", &Claimer::destroysLater); }
    void OnCreate() override {
        // Claim destroys a later component, while KeepFirst lets it live on outside the place.
        if (destroysLater) {
            instance.Claim(*this);
        } else {
            instance.KeepFirst(*this);
        }
    }
    static inline SceneInstance<Claimer> instance;
    bool destroysLater = true;
};

struct InstanceRun : TestRun {
    explicit InstanceRun(std::string_view scene) : TestRun(scene, {}, TypesWith<Sought, Claimer>()) {}
};

TEST(SceneInstance, IsFoundOnFirstUseAmongActiveOrAllObjectsAndLookedForAgainOnceDestroyed) {
    constexpr std::string_view kScene = R"(
- { name: Hidden, active: false, Sought: }
- { name: Shown, Sought: }
)";
    {
        InstanceRun run(kScene);
        EXPECT_EQ(&Sought::instance.Get()->Owner(), &run["Shown"]);
        // Once kept, the same is given to whoever asks, however they ask.
        EXPECT_EQ(&Sought::instance.Get(true)->Owner(), &run["Shown"]);
    }
    // A new run must not see what the last one kept. Passing true counts inactive objects too, so
    // Hidden, the earlier of the two, is found this time.
    InstanceRun run(kScene);
    EXPECT_EQ(&Sought::instance.Get(true)->Owner(), &run["Hidden"]);
    run["Hidden"].Destroy();
    run.Frames();
    EXPECT_EQ(&Sought::instance.Get(true)->Owner(), &run["Shown"]);
}

TEST(SceneInstance, NoneIsNullUnlessOneIsAddedAndThenOnlyOnce) {
    InstanceRun run("- { name: Empty }");
    EXPECT_EQ(Sought::instance.Get(true), nullptr);
    Sought* made = Sought::instance.GetOrAdd("Made");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner().Name(), "Made");
    EXPECT_EQ(Sought::instance.GetOrAdd("Made"), made);
    EXPECT_EQ(FindAll<Sought>(true).Count(), 1);
}

TEST(SceneInstance, TheFirstCreatedKeepsThePlaceAndALaterOneIsDestroyedOnlyByTheFirstComeRule) {
    // With destroysLater true one Claimer is left, with false both are; First holds the place
    // either way.
    const struct {
        std::string_view rule;
        int left;
    } rules[] = {{"true", 1}, {"false", 2}};
    for (const auto& [rule, left] : rules) {
        SCOPED_TRACE(rule);
        InstanceRun run(fmt::format(R"(
- {{ name: First, Claimer: {{ destroysLater: {0} }} }}
- {{ name: Second, Claimer: {{ destroysLater: {0} }} }}
)",
                                    rule));
        // Gives a destroyed component a frame to go before the count.
        run.Frames();
        EXPECT_EQ(&Claimer::instance.Get()->Owner(), &run["First"]);
        EXPECT_EQ(FindAll<Claimer>(true).Count(), left);
    }
}

}  // namespace
}  // namespace tiptoe
