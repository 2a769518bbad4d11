/*
 * Holds the run's state as a program: its identity, host, pause, focus and quit flags, all in one
 * State per run. Game code reads the flags and subscribes to the events, while the driver of the
 * run sets them through SetHost, SetFocus, SetPaused and Finish. Quit merely raises a flag; OnQuit
 * is raised by Finish.
 */
#include "engine/platform/Application.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/describe/Type.h"
#include "engine/platform/Host.h"

namespace tiptoe::Application {
namespace {

struct Identity {
    static void Describe(Type<Identity>& type) {
        type.Field("name", &Identity::name).Field("identifier", &Identity::identifier);
        type.Field("version", &Identity::version);
    }

    std::string name, identifier, version;
};

struct State {
    Identity identity = ReadSettings<Identity>("application");
    Host* host = nullptr;
    Event<> onQuit;
    Event<bool> onPause;
    int targetFrameRate = 0;
    bool quitting = false, paused = false, focused = true;
};

/// These notifications come between frames, where nothing else would catch a fault.
template <class... Args>
void Notify(std::string_view occasion, const Event<Args...>& event, Args... args) {
    try {
        event.Raise(args...);
    } catch (const std::exception& fault) {
        // The caller carries on after a fault, so Finish still clears OnQuit when a listener has
        // thrown.
        Faults::Report(occasion, fault.what());
    }
}

bool IsWebAddress(std::string_view url) {
    // Taking the character as unsigned keeps the bytes of UTF-8 letters, which are negative in a
    // signed char, from counting as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

const std::string& ProductName() { return PerRun<State>().identity.name; }
const std::string& Identifier() { return PerRun<State>().identity.identifier; }
const std::string& Version() { return PerRun<State>().identity.version; }

void Quit() { PerRun<State>().quitting = true; }
bool IsQuitting() { return PerRun<State>().quitting; }
Event<>& OnQuit() { return PerRun<State>().onQuit; }
Event<bool>& OnPause() { return PerRun<State>().onPause; }
bool IsPaused() { return PerRun<State>().paused; }
// Pausing hides the focus without changing the stored flag, so it shows again on return.
bool HasFocus() { return PerRun<State>().focused && !IsPaused(); }

void SetTargetFrameRate(int framesPerSecond) { PerRun<State>().targetFrameRate = framesPerSecond; }
int TargetFrameRate() { return PerRun<State>().targetFrameRate; }

bool OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"{}\": it is no http or https address", url);
        return false;
    }
    Log::Info("Opening {}", url);
    if (Host* host = PerRun<State>().host) host->OpenUrl(std::string(url));
    // True means the address was accepted, even when there is no host to open it.
    return true;
}

void Rumble(float seconds) {
    if (Host* host = PerRun<State>().host) host->Rumble(seconds);
}

void SetHost(Host* host) { PerRun<State>().host = host; }
void SetFocus(bool focused) { PerRun<State>().focused = focused; }

void SetPaused(bool paused) {
    // The new value is stored before the event goes out, so listeners already see it in IsPaused.
    // Setting the same value twice raises nothing.
    if (std::exchange(PerRun<State>().paused, paused) != paused) Notify("pausing", OnPause(), paused);
}

void Finish() {
    // Sets the flag first, so IsQuitting is true for OnQuit's listeners even if nobody had called
    // Quit.
    Quit();
    Notify("quitting", OnQuit());
    OnQuit().Clear();
}

}  // namespace tiptoe::Application
