/*
 * Two scripted parents stand in for the real ones, and the tests set their activity directly to
 * steer the music manager. A test starts or stops a kind of music, plays past the fade, and reads
 * volume, pitch and playback time from the named layers. Reading a layer before any frame has
 * passed separates what a call does at once from what fades in.
 */
#include "support/TestRun.h"
#include "world/audio/MusicManager.h"

namespace tiptoe {
namespace {

// Reports whatever activity the test last wrote. isMom is filled in from the object's name on each
// request, so a test can assign a whole new Activity without losing track of which parent it is.
struct ScriptedParent : Component, MusicSubject {
    Activity GetActivity() const override {
        Activity told = activity;
        told.isMom = Owner().Name() == "Mom";
        return told;
    }
    Activity activity;
};

// Member order matters: music, mom and dad are references into the scene, so run has to be
// declared, and therefore built, before them.
struct Music : testing::Test {
    AudioSource& Layer(const std::string& name) { return run.Get<AudioSource>("Music/" + name); }

    TestRun run{R"(
- include: house/music
- { name: Mom, ScriptedParent: }
- { name: Dad, ScriptedParent: }
)",
                {},
                TestRun::TypesWith<ScriptedParent>()};
    MusicManager& music = run.Get<MusicManager>();
    MusicSubject::Activity& mom = run.Get<ScriptedParent>("Mom").activity;
    MusicSubject::Activity& dad = run.Get<ScriptedParent>("Dad").activity;
};

TEST_F(Music, TheThemeWindsDownAndTheCalmLayerWaitsForPeace) {
    music.StartMenuMusic();
    run.Play(2.1f);
    EXPECT_EQ(Layer("Menu").volume, 0.1f);
    music.SlowMenuMusic();
    // While a parent wants to punish the player, starting the gameplay music leaves its layer at
    // 0, even after time for a fade.
    dad.isNeedPlayerPunishe = true;
    music.StartGameplayMusic();
    run.Play(2.5f);
    EXPECT_NEAR(Layer("Menu").pitch, 0.75, 0.01);
    EXPECT_EQ(Layer("Gameplay").volume, 0);

    dad.isNeedPlayerPunishe = false;
    music.StartGameplayMusic();
    run.Play(3);
    EXPECT_EQ(Layer("Gameplay").volume, 0.1f);
    // The menu layer is faded to silence but keeps playing.
    EXPECT_TRUE(Layer("Menu").IsPlaying() && Layer("Menu").volume == 0);
}

TEST_F(Music, AChaseFollowsTheNearerParentAndHandsBackToTheCalmLayer) {
    // Assigning a whole Activity also returns the fields not named here to their defaults.
    mom = {.isInterestedInPlayer = true, .isChasingPlayer = true, .distanceToPlayer = 30};
    dad.distanceToPlayer = 1;
    music.StartChaseMusic();
    // Read before any frame has passed, so the chase layer must start at full volume without a
    // fade.
    EXPECT_EQ(Layer("Chase").volume, 0.15f);
    run.Frames();
    EXPECT_FLOAT_EQ(Layer("ChaseDistance").volume, 0.05f) << "he is near, but not interested";

    // With one parent 6 away and the other 9, the distance layer rises to 0.175 from the 0.05 it
    // had for a parent at 30.
    mom = {.isChasingPlayer = true, .distanceToPlayer = 6};
    dad = {.isInterestedInPlayer = true, .distanceToPlayer = 9};
    music.StopChaseMusic();
    run.Play(3);
    music.StartChaseMusic();
    music.StartChaseDistanceMusic();
    EXPECT_FLOAT_EQ(Layer("ChaseDistance").volume, 0.175f);
    // No frame has passed since the restart, so a layer begun afresh would read about 0. Both must
    // carry on from where they were.
    EXPECT_GT(Layer("ChaseDistance").PlaybackTime(), 2.9);
    EXPECT_GT(Layer("Chase").PlaybackTime(), 2.9);

    // Clears both parents, so nothing holds the calm layer back once the chase stops.
    mom = dad = {};
    music.StopChaseMusic();
    // Frames so long that the fading volume never lands close to zero.
    Time::SetScale(30);
    run.Frames(20);
    EXPECT_FALSE(Layer("Chase").IsPlaying() || Layer("ChaseDistance").IsPlaying());
    EXPECT_EQ(Layer("Gameplay").volume, 0.1f);
}

// Dad is the walker because isMomMoveToNoise is false. Starting 12 away, the pitch is 1; at 6 it
// is 1.35. At 2.4 he counts as arrived, and both layers have stopped 2.1 s later.
TEST_F(Music, TheTickingQuickensAsTheWalkerNearsTheNoiseAndThenEnds) {
    music.isMomMoveToNoise = false;
    music.maxToNoise = dad.distanceToWaypoint = 12;
    music.StartTimerMusic();
    run.Play(3);
    EXPECT_EQ(Layer("Ticking").pitch, 1);
    dad.distanceToWaypoint = 6;
    run.Frames();
    EXPECT_NEAR(Layer("Ticking").pitch, 1.35, 1e-3);
    dad.distanceToWaypoint = 2.4f;
    run.Play(2.1f);
    EXPECT_FALSE(Layer("Ticking").IsPlaying() || Layer("Timer").IsPlaying());

    // A walk that starts this close gives a pitch of 2 from the outset. The 0 matters most, since
    // dividing by that distance would give no usable number.
    for (const float span : {2.f, 1.f, 0.f}) {
        music.maxToNoise = span;
        EXPECT_EQ(music.CalculatePitch(span), 2) << span;
    }
}

}  // namespace
}  // namespace tiptoe
