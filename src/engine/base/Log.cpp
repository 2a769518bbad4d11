#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace tiptoe::Log {
namespace {

Sink& CurrentSink() {
    static Sink sink;
    return sink;
}

}  // namespace

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Write(Level level, std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(level, line);
    } else if (level != Level::Info) {
        const char* label = level == Level::Error ? "error" : "warning";
        std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(line.size()), line.data());
    }
}

}  // namespace tiptoe::Log
