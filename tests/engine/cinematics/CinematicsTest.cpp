/*
 * Loads small scenes from YAML text, plays a stretch of time and checks what cutscenes, virtual
 * cameras, track carts and videos did to them. The Cutscene tests share a fixture whose director
 * is already playing; a recording component gathers its signals and events in one list, so that
 * their order can be compared. The video tests first write a tiny file of their own to disk and
 * then decode or play it.
 */
#include <fstream>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/cinematics/CameraBrain.h"
#include "engine/cinematics/Director.h"
#include "engine/cinematics/TrackCart.h"
#include "engine/cinematics/VideoDecoder.h"
#include "engine/cinematics/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

using testing::ElementsAre;

/// Writes down what it is told.
struct Minutes : Component {
    static void Describe(Type<Minutes>& type) { type.Operation("Note", &Minutes::Note); }
    void Note(const std::string& line) { lines.push_back(line); }
    std::vector<std::string> lines;
};

// Wide sets no priority and still outranks Close with its 5, so Close is live only when a shot or
// a raised priority picks it.
const std::string kSet = R"(
- {name: Eye, Camera: {}, CameraBrain: {defaultBlend: 1}}
- {name: Wide, position: [0, 0, -10], VirtualCamera: {}}
- {name: Close, position: [0, 0, -2], VirtualCamera: {priority: 5, fieldOfView: 30}}
- {name: Caption, active: false}
- name: Actor
  Animator:
    controller: {states: {Idle: {}, Wave: {}}}
)";

class Cutscene : public testing::Test {
protected:
    // A cue without a time starts with the one before it: the clip starts at 1, so its key at 2
    // falls at 3 and its event at 1 falls at 2. The signal at 2.5 is listed after the one at 4,
    // yet fires first.
    TestRun run{kSet + R"(
- name: Cutscene
  Minutes: {}
  AudioSource: {}
  Director:
    timeline:
      - {at: 0, shot: Close}
      - {sound: {layers: [{wave: Sine, pitch: [440], length: 9}]}}
      - {at: 1, until: 2, show: Caption}
      - {signal: [Minutes.Note: chatter], skippable: true}
      - {state: Wave, on: Actor}
      - {on: Actor, clip: {ease: Linear, keys: {2: {self.move: [4, 0, 0]}}, events: {1: {/Cutscene:Minutes.Note: step}}}}
      - {at: 4, signal: [Minutes.Note: last]}
      - {at: 2.5, signal: [Minutes.Note: vital]}
    onFinished: [Minutes.Note: finished]
)",
                {},
                TestRun::TypesWith<Minutes>()};
    Director& director = run.Get<Director>();
    Minutes& minutes = run.Get<Minutes>();

    void SetUp() override {
        // The listeners have to be in place before Play, or "played" would be missing from the
        // notes.
        director.OnPlayed.Add(&minutes, [this] { minutes.Note("played"); });
        director.OnStopped.Add(&minutes, [this] { minutes.Note("stopped"); });
        director.Play();
    }
    std::string Live() { return run.Get<CameraBrain>().Live()->Owner().Name(); }
};

TEST_F(Cutscene, PlaysItsCuesInTimeAndWaitsWhilePaused) {
    EXPECT_EQ(director.Duration(), 4);
    run.Play(1.5);
    director.Pause();
    run.Play(5);
    EXPECT_EQ(Live(), "Close");
    EXPECT_TRUE(run["Caption"].IsActive());
    EXPECT_TRUE(run.Get<AudioSource>().IsPlaying());
    EXPECT_EQ(run.Get<Animator>().StateName(), "Wave");
    EXPECT_NEAR(run["Actor"].Position().x, 1, 0.05);

    // At double speed 1.3 seconds cover 2.6, which takes the cutscene from 1.5 past its end at 4.
    // Playing on after a pause adds no second "played".
    director.speed = 2;
    director.Play();
    run.Play(1.3f);
    EXPECT_THAT(minutes.lines, ElementsAre("played", "chatter", "step", "vital", "last", "stopped", "finished"));
    EXPECT_FALSE(run["Caption"].IsActive());
    EXPECT_EQ(Live(), "Wide");
}

TEST_F(Cutscene, ASkipLeavesTheWorldAsWatchingWouldButSilently) {
    run.Play(0.5);
    // The jump from 0.5 to 3.9 passes the skippable signal at 1 and the clip's event at 2, which
    // are dropped, and the signal at 2.5, which is still sent. The one at 4 then comes in the
    // ordinary way.
    director.SetTime(director.Duration() - 0.1f);
    run.Play(0.2f);
    EXPECT_THAT(minutes.lines, ElementsAre("played", "vital", "last", "stopped", "finished"));
    EXPECT_FLOAT_EQ(run["Actor"].Position().x, 4);
    EXPECT_FALSE(run["Caption"].IsActive());
    EXPECT_FALSE(run.Get<AudioSource>().IsPlaying());
}

TEST_F(Cutscene, SwitchedOffItUndoesWhatRunsAndCanPlayAgain) {
    run.Play(1.5);
    run["Cutscene"].SetActive(false);
    run.Play(3);
    EXPECT_THAT(minutes.lines, ElementsAre("played", "chatter", "stopped"));
    EXPECT_FALSE(run["Caption"].IsActive());
    EXPECT_EQ(Live(), "Wide");

    run["Cutscene"].SetActive(true);
    director.Play();
    run.Play(1.5);
    // The second play starts from 0 again, so 1.5 seconds reach the signal at 1 but not the step
    // at 2.
    EXPECT_EQ(minutes.lines.back(), "chatter");
    EXPECT_NEAR(run["Actor"].Position().x, 1, 0.05);
}

TEST(Director, ASignalMaySwitchItsOwnCutsceneOffAlsoWhileTimeStandsStill) {
    TestRun run(R"(
- name: Cutscene
  Minutes: {}
  Director:
    playOnEnable: true
    realTime: true
    timeline: [{at: 0.5, signal: [Object.SetActive: false]}, {signal: [Minutes.Note: too late]}]
)",
                {}, TestRun::TypesWith<Minutes>());
    // With the scale at 0 the cues are reached thanks to realTime. The second signal shares the
    // time 0.5 and must not be sent once the first has switched the object off.
    Time::SetScale(0);
    run.Play(1);
    EXPECT_FALSE(run["Cutscene"].IsActive());
    EXPECT_THAT(run.Get<Minutes>().lines, ElementsAre());
}

TEST(Director, MistakesInATimelineAreReported) {
    for (const char* cue : {"{at: 1, dance: Actor}", "{shot: Actor}", "{at: 2, until: 1, show: Caption}",
                            "{state: Wave}", "{state: Jig, on: Actor}", "{clip: {keys: {1: {Tail: 5}}}}"}) {
        TestRun run(kSet + fmt::format("- {{name: Cutscene, Director: {{timeline: [{}]}}}}", cue));
        Run::Current().CheckScene();
        EXPECT_EQ(run.TakeFaults(), 1) << cue;
    }
}

TEST(VirtualCamera, TheBrainCutsToTheFirstAndBlendsToTheNext) {
    TestRun run(kSet);
    run.Frames();
    EXPECT_EQ(run["Eye"].Position(), Vec3(0, 0, -10));
    run.Get<VirtualCamera>("Close").priority = 20;
    // Half of the one-second blend: midway between -10 and -2 is -6.
    run.Play(0.5);
    EXPECT_NEAR(run["Eye"].Position().z, -6, 0.25);
    run.Play(0.6f);
    EXPECT_EQ(run["Eye"].Position(), Vec3(0, 0, -2));
    EXPECT_EQ(run.Get<Camera>().fieldOfView, 30);
}

TEST(VirtualCamera, ACameraBelowTheBrainFilmsTheSameView) {
    TestRun run(R"(
- {name: Eye, Camera: {}, CameraBrain: {}, children: [{name: Overlay, Camera: {depth: 1, background: Keep}}]}
- {name: Close, position: [0, 1, -2], VirtualCamera: {fieldOfView: 30}}
)");
    run.Frames();
    EXPECT_EQ(run["Overlay"].Position(), Vec3(0, 1, -2));
    EXPECT_EQ(run.Get<Camera>("Overlay").fieldOfView, 30);
}

TEST(VirtualCamera, FollowsAimsShakesAndHandsOverByState) {
    TestRun run(kSet + R"(
- name: Chase
  StateDrivenCamera: {priority: 20, follow: Actor, followOffset: [0, 0, -3], lookAt: Actor, animator: Actor, cameras: {Wave: Close}}
)");
    // Turned by 90 degrees the actor faces along x, so the offset of 3 behind it becomes (-3, 0,
    // 0) and the camera stands at 5 - 3 = 2.
    run["Actor"].SetPose({5, 0, 0}, Euler(0, 90, 0));
    run.Frames();
    EXPECT_THAT(run["Eye"].Position(), IsNear(Vec3(2, 0, 0), 0.001f));
    EXPECT_THAT(run["Eye"].Forward(), IsNear(kRight, 0.001f));

    run.Get<VirtualCamera>("Chase").noise.amplitudeGain = 3;
    run.Play(0.3f);
    EXPECT_THAT(Angle(run["Eye"].Forward(), kRight), testing::AllOf(testing::Gt(0.2), testing::Lt(6)));

    run.Get<Animator>().Play("Wave");
    run.Frames();
    EXPECT_EQ(run.Get<CameraBrain>().Live(), &run.Get<VirtualCamera>("Close"));
}

TEST(TrackCart, KeepsItsSpeedOverUnevenPointsAndStopsAtTheEnd) {
    TestRun run(R"(
- {name: Road, position: [0, 1, 0], CartTrack: {points: [[0, 0, 0], [2, 0, 0], [10, 0, 0]]}}
- {name: Car, TrackCart: {track: Road, speed: 5}}
)");
    // The segments are 2 and 8 long. One second at speed 5 ends 3 into the second one, so speed
    // counts distance and not points. Two more seconds would lead to 15, but the road ends at 10.
    run.Play(1);
    EXPECT_THAT(run["Car"].Position(), IsNear(Vec3(5, 1, 0), 0.1f));
    run.Play(2);
    EXPECT_THAT(run["Car"].Position(), IsNear(Vec3(10, 1, 0), 0.001f));
    EXPECT_THAT(run["Car"].Forward(), IsNear(kRight, 0.001f));
}

/// Half a second at ten pictures a second, 18 by 6 pixels, going from black to white.
std::string TinyVideo() {
    std::string video = "YUV4MPEG2 W18 H6 F10:1 Ip C444\n";
    // Brightness runs from 16 for black to 235 for white, so 70 becomes (70 - 16) / 219 * 255,
    // about 63.
    for (int brightness : {16, 70, 125, 180, 235}) {
        video += "FRAME\n" + std::string(18 * 6, static_cast<char>(brightness)) + std::string(2 * 18 * 6, '\x80');
    }
    return video;
}

std::string Store(const TestRun& run, const std::string& bytes) {
    const std::filesystem::path file = run.DataFolder() / "video.mp4";
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the path is handed out.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

TEST(Video, PicturesComeInOrderAndAgainAfterARewind) {
    TestRun run;
    const auto decoder = VideoDecoder::Open(Store(run, TinyVideo()));
    ASSERT_TRUE(decoder);
    for (int pass = 0; pass < 2; ++pass) {
        for (int index = 0; index < 5; ++index) {
            EXPECT_NEAR(decoder->DecodeNext().value(), index * 0.1, 1e-4);
            // The last pixel of the last row, which a wrong row length would miss. The integer
            // division gives 0, 63, 127, 191 and 255.
            EXPECT_NEAR(decoder->Picture().value().At(17, 5)[0], index * 255 / 4, 3);
        }
        EXPECT_FALSE(decoder->DecodeNext());
        decoder->Rewind();
    }
}

TEST(Video, PlaysInRealTimeToItsEndOrLoops) {
    TestRun run("- {name: Screen, VideoPlayer: {targetTexture: {size: 4}, autoPlay: true}}");
    Time::SetScale(0);
    auto& player = run.Get<VideoPlayer>();
    float announced = 0;
    player.SetFile(Store(run, TinyVideo()));
    player.Prepare();
    player.OnPrepared.Add(&player, [&] { announced += player.Duration(); });
    run.Play(0.45f);
    EXPECT_NEAR(announced, 0.5, 0.01);
    EXPECT_EQ(player.targetTexture->Width(), 18);
    EXPECT_TRUE(player.IsPlaying());
    run.Play(0.1f);
    EXPECT_FALSE(player.IsPlaying());

    player.loop = true;
    player.Play();
    run.Play(2);
    EXPECT_TRUE(player.IsPlaying());
}

TEST(Video, ADamagedOneIsLoggedAndSkipped) {
    // The third is cut off early: 31 bytes of header and 6 of frame mark leave 23 of the 324 bytes
    // a picture needs. With loop on, a file without pictures must not be started over for ever.
    for (const std::string& bytes : {std::string(), std::string(500, 'x'), TinyVideo().substr(0, 60)}) {
        TestRun run("- {name: Screen, VideoPlayer: {loop: true}}");
        auto& player = run.Get<VideoPlayer>();
        player.SetFile(Store(run, bytes));
        player.Play();
        run.Frames(2);
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_TRUE(run.Logged("missing or damaged"));
    }
}

}  // namespace
}  // namespace tiptoe
