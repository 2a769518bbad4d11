#include "world/props/ItemProps.h"

#include "engine/physics/Rigidbody.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

/// A vase held just over a cupboard or out in the open, with a key in it.
constexpr std::string_view kHeld = R"(
- { name: Cupboard, position: [0, .5, 0], BoxCollider: { size: 1 } }
- { name: Landing, position: [3, 1.2, 0] }
- name: Vase
  position: [$x, .9, 0]
  SpillWhenTurned: { contents: Key, landing: /Landing, onSpilled: [/Spilled:Object.SetActive: true] }
  children:
    - { name: Key, position: [0, -.1, 0], BoxCollider: { size: [.03, .2, .06] }, Rigidbody: { isKinematic: true } }
- { name: Spilled, active: false }
)";

struct SpillCase {
    float x;
    Vec3 fallsFrom;
};

class SpillWhenTurnedTest : public testing::TestWithParam<SpillCase> {};

TEST_P(SpillWhenTurnedTest, LetsTheKeyFallOnceUpsideDownAndNeverInsideSomething) {
    const SpillCase& c = GetParam();
    TestRun run;
    run.OpenText(std::string(kHeld).replace(kHeld.find("$x"), 2, std::to_string(c.x)));
    Object& vase = run["Vase"];
    vase.SetWorldEuler(Vec3(0, 0, 90));
    run.Frames(2);
    EXPECT_TRUE(run["Key"].IsInside(vase));

    vase.SetWorldEuler(Vec3(180, 0, 0));
    run.Frames(1);
    EXPECT_FALSE(run["Key"].IsInside(vase));
    EXPECT_TRUE(run["Spilled"].IsActiveSelf());
    EXPECT_THAT(run["Key"].Position(), IsNear(c.fallsFrom, 0.01f));
    EXPECT_FALSE(run.Get<Rigidbody>("Key").IsKinematic());
}

INSTANTIATE_TEST_SUITE_P(Where, SpillWhenTurnedTest,
                         testing::Values(SpillCase{-3, Vec3(-3, 1, 0)},     // in the open: from the mouth
                                         SpillCase{0, Vec3(3, 1.2f, 0)}));  // in the cupboard's top: at the landing

}  // namespace
}  // namespace tiptoe
