#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace tiptoe::playtest {

/// Ends a script; whoever runs the line adds its place.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Something that a line names is not in the game, at least not yet.
struct Missing : Failure {
    using Failure::Failure;
};

}  // namespace tiptoe::playtest
