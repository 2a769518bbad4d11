/*
 * Sound components are tried one kind at a time, mostly by calling them directly or by placing an
 * object, and then reading the clip, volume or playing state of the AudioSource beside them.
 * Contacts are passed in by hand, so speed, impulse and surface are exact and no physics has to
 * bring them about. Timed changes are read halfway and again at the end.
 */
#include "engine/audio/AudioListener.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestRun.h"
#include "world/audio/Audio_List.h"
#include "world/audio/MotionSounds.h"
#include "world/audio/RandomSounds.h"
#include "world/audio/SourceControllers.h"

namespace tiptoe {
namespace {

TEST(SoundComponents, AnImpactSoundsBySurfaceIfFastEnoughAndNotTooSoon) {
    TestRun run(R"(
- { name: Floor, tag: Tile }
- { name: Rug, tag: Rug }
- name: Cup
  AudioSource: {}
  Audio_Collision:
    forceCollision: 2
    audioData: [{ tagSurface: Tile, clip: Clink, volumeClip: 0.7 }, { clip: Thud }, { tagSurface: Rug, clip: Pop }]
)");
    // Clears the clip before each contact, so an empty name afterwards means that this contact
    // chose no sound.
    const auto hit = [&](const char* surface, float speed) {
        run.Get<AudioSource>().clip = nullptr;
        run.Get<Audio_Collision>().OnContactEnter({.other = run[surface], .relativeVelocity = {0, speed, 0}});
        return run.Get<AudioSource>().clip.Name();
    };
    run.Play(1);
    // The speed has to exceed forceCollision: exactly 2 is silent and 3 sounds.
    EXPECT_EQ(hit("Floor", 2), "");
    EXPECT_EQ(hit("Floor", 3), "Clink");
    EXPECT_FLOAT_EQ(run.Get<AudioSource>().volume, 0.7f);
    // Only 0.4 s after the last sound even a fast hit is ignored. At 0.6 s the next one sounds, so
    // the ignored hit did not start the wait again.
    run.Play(0.4f);
    EXPECT_EQ(hit("Floor", 9), "");
    run.Play(0.2f);
    // Entries are tried in order and one without a tag fits any surface. Thud therefore wins over
    // Pop, although Pop names the Rug.
    EXPECT_EQ(hit("Rug", 3), "Thud");
}

TEST(SoundComponents, TheFirstThresholdThatAnImpulseReachesPlays) {
    TestRun run(R"(
- name: Crate
  AudioSource: {}
  Audio_ForceCollision:
    audioForceCollisionData: [{ forceCollision: 5, clip: Thunder }, { forceCollision: 1, clip: Tick }]
)");
    // Here reaching the threshold is enough: 1 plays Tick while 0.9 plays nothing. The clips are
    // told apart by length, since Tick is over within the second and Thunder is not. For 6 both
    // entries qualify, and the first one listed is taken.
    for (const auto [impulse, heard, stillHeard] :
         {std::tuple{0.9f, false, false}, {1, true, false}, {6, true, true}}) {
        run.Get<Audio_ForceCollision>().OnContactEnter({.other = run["Crate"], .impulse = {impulse, 0, 0}});
        EXPECT_EQ(run.Get<AudioSource>().IsPlaying(), heard);
        run.Play(1);
        EXPECT_EQ(run.Get<AudioSource>().IsPlaying(), stillHeard);
    }
}

TEST(SoundComponents, RollingDiesAwayAndComesBackAtFullVolume) {
    TestRun run(
        "- { name: Ball, position: [5, 0, 0], AudioSource: { clip: RollingLoop, loop: true, volume: 0.5 }, Audio_Move: "
        "{} }");
    AudioSource& source = run.Get<AudioSource>();
    // Standing at x = 5 from the start must not count as having moved there.
    run.Frames(2);
    EXPECT_FALSE(source.IsPlaying());
    // One single move starts the loop, and with no further movement it fades: to half of 0.5 after
    // 16 frames and to a stop within 17 more. The volume then returns to 0.5, ready for the next
    // roll.
    run["Ball"].SetPosition({6, 0, 0});
    run.Frames(16);
    EXPECT_NEAR(source.volume, 0.25, 1e-3);
    run.Frames(17);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.volume, 0.5f);
}

TEST(SoundComponents, ASwingSqueaksOnlyNearItsLimits) {
    TestRun run(R"(
- name: Swing
  SphereCollider: {}
  Rigidbody: { useGravity: false, angularDrag: 0 }
  AudioSource: {}
  PlayRandomClipOnLimitAngle: { minAngleX: 320, maxAngleX: 40, threshold: 10, minSpeed: 1, audioClips: [Squeak] }
)");
    // The limits 320 and 40 mean -40 and 40 degrees. At -35, read as 325, the swing is still
    // inside the lower limit and silent; at -47, read as 313, it is 7 past it and squeaks. At 35
    // it is 5 short of the upper limit, within the threshold of 10, but at 55 it is 15 past and
    // silent.
    for (const auto [angle, squeaks] : {std::pair{0.f, false}, {-35, false}, {-47, true}, {35, true}, {55, false}}) {
        // Ends the squeak of the row before, which could otherwise be taken for this row's.
        run.Get<AudioSource>().Stop();
        run["Swing"].SetLocalEuler({angle, 0, 0});
        // A speed of 2 is above minSpeed, so in this test the angle alone decides. Without gravity
        // or drag nothing slows the swing before the frame is played.
        run.Get<Rigidbody>().SetAngularVelocity({2, 0, 0});
        run.Frames();
        EXPECT_EQ(run.Get<AudioSource>().IsPlaying(), squeaks) << angle;
    }
    EXPECT_NEAR(run.Get<AudioSource>().volume, 0.25, 0.01);
}

TEST(SoundComponents, NamedAndRandomClips) {
    TestRun run(R"(
- { name: Gate, AudioSource: {}, Audio_List: { audioData: [{ name: Open, clip: GateOpen, volume: 0.4 }] } }
- { name: Puff, AudioSource: {}, PlayRandomAudio: { audioClips: [Clang] } }
- { name: Owl, AudioSource: {}, Audio_Random: { audioClips: [Pop], minInterval: 1, maxInterval: 1 } }
- { name: Keys, AudioSource: {}, PlayRandomClip: { audioClips: [Pop], delayBetweenSounds: 1 } }
)");
    run.Get<Audio_List>().PlayNameAudio("Open");
    // An unknown name is logged as a fault and leaves the source as it was, still holding GateOpen
    // at 0.4.
    run.Get<Audio_List>().PlayNameAudio("Shut");
    EXPECT_TRUE(run.Logged("Audio with name Shut not found in Audio List."));
    EXPECT_EQ(run.TakeFaults(), 1);
    EXPECT_EQ(run.Get<AudioSource>("Gate").clip.Name(), "GateOpen");
    EXPECT_EQ(run.Get<AudioSource>("Gate").volume, 0.4f);

    // A round lasts about half of the one-second delay, so a call in the second round comes too
    // early and one in the third is due. The owl's shortest and longest intervals are both 1,
    // which removes the chance and keeps it in step with the keys.
    for (const bool due : {true, false, true}) {
        run.Get<PlayRandomClip>().PlayClip();
        run.Frames();
        EXPECT_EQ(run.Get<AudioSource>("Keys").IsPlaying(), due);
        EXPECT_EQ(run.Get<AudioSource>("Owl").IsPlaying(), due);
        run.Frames(30);
    }
    // Puff's component plays its clip and the whole object is gone by now.
    EXPECT_EQ(FindObject("Puff"), nullptr);
}

TEST(SoundComponents, SmoothChangesTakeOverFromWhereTheLastLeftOff) {
    TestRun run(R"(
- { name: Speakers, AudioSource: { volume: 0.8 }, Source_Controller: { blendSpeed: 1 } }
- { name: Radio, AudioSource: {}, LowPassFilter: { cutoffFrequency: 5000 }, LowpassFilterController: {} }
- name: Fan
  AudioSource: { clip: FanLoop, loop: true, playOnEnable: true }
  AudioController: { settingsArray: [{ volume: 0, pitch: 2, changeSpeed: 1 }] }
- name: Wasps
  position: [5.5, 0, 0]
  AudioSource: { clip: WaspsLoop, playOnEnable: true }
  DynamicVolumeAudio: { sourceTransform: ., targetTransform: Fan }
)");
    run.Frames();
    run.Get<Source_Controller>().Set_Volume(0);
    run.Get<LowpassFilterController>().SetCutoffFrequency(1000);
    run.Get<LowpassFilterController>().SetVolume(0.2f);
    // Halfway through both changes: 5000 to 1000 passes 3000, and 1 to 0.2 passes 0.6.
    run.Frames(14);
    EXPECT_NEAR(run.Get<LowPassFilter>().cutoffFrequency, 3000, 1);
    EXPECT_NEAR(run.Get<AudioSource>("Radio").volume, 0.6, 1e-3);
    run.Frames(16);
    EXPECT_NEAR(run.Get<AudioSource>("Speakers").volume, 0.4, 1e-3);
    EXPECT_NEAR(run.Get<AudioSource>("Fan").pitch, 1.5, 0.02);
    // Called while the volume is on its way down at 0.4. The way back starts there, so half of it
    // later the volume is 0.6 and not some value counted from 0 or 0.8.
    run.Get<Source_Controller>().Set_Default_Volume();
    run.Frames(30);
    EXPECT_NEAR(run.Get<AudioSource>("Speakers").volume, 0.6, 1e-3);
    run.Play(1);
    // Exact equality, because a finished change must land on its target. The default is the 0.8
    // that the scene gave the source.
    EXPECT_EQ(run.Get<AudioSource>("Speakers").volume, 0.8f);
    EXPECT_EQ(run.Get<LowPassFilter>().cutoffFrequency, 1000);
    EXPECT_EQ(run.Get<AudioSource>("Fan").volume, 0);
    // The wasps are 5.5 from the fan, their target, and at that distance they are heard at half
    // volume.
    EXPECT_FLOAT_EQ(run.Get<AudioSource>("Wasps").volume, 0.5f);
}

}  // namespace
}  // namespace tiptoe
