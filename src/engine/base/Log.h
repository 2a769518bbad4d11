#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace tiptoe::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Redirects the log and returns where it went before. An empty sink prints warnings and errors to standard error.
Sink SetSink(Sink sink);
void Write(Level level, std::string_view line);

/// Drops informational lines for the rest of the run, or lets them through again. Warnings and errors always pass,
/// and so does the whole log to a sink that captures it for a test.
void SetInfoEnabled(bool on);
bool InfoEnabled();
/// As SetSink, for a sink that must see every line whatever the switch says.
Sink SetCapture(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace tiptoe::Log
