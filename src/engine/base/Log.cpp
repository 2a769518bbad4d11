/*
 * Passes log lines to a single sink, or to standard error when there is none. The sink outlasts a
 * run, while the switch for informational lines belongs to the run.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

#include "engine/base/PerRun.h"

namespace tiptoe::Log {
namespace {

struct Target {
    Sink sink;
    bool captures = false;
};

Target& Current() {
    static Target target;
    return target;
}

/// Whether informational lines pass; back on with every new run.
struct InfoSwitch {
    bool on = true;
};

}  // namespace

Sink SetSink(Sink sink) {
    Current().captures = false;
    return std::exchange(Current().sink, std::move(sink));
}

Sink SetCapture(Sink sink) {
    Sink earlier = SetSink(std::move(sink));
    // Must follow SetSink, which clears the flag.
    Current().captures = true;
    return earlier;
}

void SetInfoEnabled(bool on) { PerRun<InfoSwitch>().on = on; }

// Looks at the pointer instead of calling PerRun, so that asking doesn't create the switch;
// without one, lines pass.
bool InfoEnabled() { return !detail::perRun<InfoSwitch> || detail::perRun<InfoSwitch>->on; }

void Write(Level level, std::string_view line) {
    const Target& target = Current();
    if (level == Level::Info && !target.captures && !InfoEnabled()) return;
    if (target.sink) {
        target.sink(level, line);
    } else if (level != Level::Info) {
        const char* label = level == Level::Error ? "error" : "warning";
        // The precision is needed because a string_view need not end in a null.
        std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(line.size()), line.data());
    }
}

}  // namespace tiptoe::Log
