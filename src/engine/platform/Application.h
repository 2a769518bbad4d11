#pragma once

#include <string>

#include "engine/base/Event.h"

namespace tiptoe {

class Host;

/// The game as a program among others on the machine.
namespace Application {

// From the section `application` of project.yaml.
const std::string& ProductName();
const std::string& Identifier();
const std::string& Version();

/// Ends the game after this frame.
void Quit();
bool IsQuitting();
/// Raised once as the game ends, while the scene is still whole.
Event<>& OnQuit();
/// Raised with true when the game goes to the background, where no frames are played, and with false on its return.
Event<bool>& OnPause();
bool IsPaused();
bool HasFocus();

/// 0 leaves the pace to the display.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Opens an http or https address in the user's browser. Anything else is logged and refused.
bool OpenUrl(std::string_view url);
/// Vibrates the device, if it can.
void Rumble(float seconds);

// For whoever drives the run: the window, or a test.
void SetHost(Host* host);
void SetPaused(bool paused);
void SetFocus(bool focused);
/// Raises OnQuit. Call it after the last frame.
void Finish();

}  // namespace Application
}  // namespace tiptoe
