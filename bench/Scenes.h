#pragma once

// What a scene costs to play and to draw. A scene's benchmarks are a description of it and one call:
//
//     const bool registered = RegisterScene({
//         .name = "MainMenu",
//         .enter = [](Run& run) { return run.Open("MainMenu"); },
//     });
//
// registers MainMenuFrame, a frame of play with what it allocates, and MainMenuDraw, its picture at 1280x720 and the
// lowest quality. With `views`, MainMenuDraw takes the busiest of them and MainMenuDrawEach times each one.
// The budget that every scene keeps is the house's: a frame at most five times DispatchBare and under one allocation,
// and on a software driver of 8 threads a picture in 16.7 ms (60 a second) with at most 300 draws.

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace tiptoe {

class Object;
class Run;

constexpr float kBenchFrame = 1.f / 60;

/// Plays so many seconds of frames.
void Play(Run& run, float seconds);
/// How many times memory has been allocated so far on this thread.
size_t Allocations();
/// Keeps the ads of this run from showing, so that what is measured is the game's own. Call it before a scene opens.
void WithoutAds();
/// Opens the house and plays through the opening.
bool StartPlaying(Run& run);

/// A place the player can stand, and where he looks from there.
struct View {
    const char* name;
    Vec3 eye, toward;
};

struct SceneBench {
    /// Starts the names of its benchmarks.
    std::string name;
    /// Opens the scene and plays it to where a player would be. False if there is no such scene.
    std::function<bool(Run&)> enter;
    /// Where a player sees the most of it at once. With none, the picture is the one its own camera takes.
    std::vector<View> views;
    /// What the views move: the main camera if not given.
    std::function<Object*()> eye;
    /// Readies the timed frames after `enter`, if they need more than it.
    std::function<void(Run&)> readyFrames;
    /// Runs after each timed frame to keep it as it should be measured. Returns why it cannot, or null.
    std::function<const char*()> keepFrames;
};

/// Registers the scene's benchmarks. Returns true, so that a file can do it as it starts.
bool RegisterScene(SceneBench scene);

}  // namespace tiptoe
