/*
 * Lets game code ask about input through free functions. Each goes through State() to the
 * InputState of the current run, so none keeps anything of its own.
 */
#include "engine/input/Input.h"

#include "engine/base/PerRun.h"
#include "engine/input/InputState.h"

namespace tiptoe::Input {
namespace {

InputState& State() { return PerRun<InputState>(); }

}  // namespace

// Key queries go through GameKey, whereas KeyTyped reads typedKeys directly.
bool KeyHeld(Key key) { return State().GameKey(key).held; }
bool KeyDown(Key key) { return State().GameKey(key).WentDown(); }
bool KeyUp(Key key) { return State().GameKey(key).WentUp(); }

// A name that project.yaml lacks throws a Fault here and in the button queries.
float Axis(std::string_view name) { return State().controls.Axis(name).value; }
bool ButtonHeld(std::string_view name) { return State().controls.Button(name).state.held; }
bool ButtonDown(std::string_view name) { return State().controls.Button(name).state.WentDown(); }
bool ButtonUp(std::string_view name) { return State().controls.Button(name).state.WentUp(); }

// The span views the state's pointers without copying them, so ask again rather than keep it.
std::span<const Pointer> Pointers() { return State().pointers; }
const Pointer* FindPointer(int id) { return State().FindPointer(id); }
bool PrimaryHeld() { return State().primary.held; }
bool PrimaryDown() { return State().primary.WentDown(); }
bool PrimaryUp() { return State().primary.WentUp(); }
Vec2 PointerPosition() { return State().primaryPosition; }
bool MouseHovers() { return State().mouseHovers; }
float Wheel() { return State().wheel; }

void SetTextEntry(bool on) { State().textEntry = on; }
bool IsTextEntry() { return State().textEntry; }
std::string_view TypedText() { return State().typedText; }
bool KeyTyped(Key key) { return State().typedKeys[static_cast<size_t>(key)]; }

}  // namespace tiptoe::Input
