#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/platform/Window.h"
#include "engine/scene/Run.h"

namespace tiptoe {

/// What the command line asks for.
struct Options {
    /// Empty when there is nothing more to do, after --help. A bad option throws `std::runtime_error`.
    static std::optional<Options> Parse(int argc, const char* const* argv);

    /// Empty: the project's first.
    std::string scene;
    RunOptions run;
    WindowOptions window;
    bool verbose = false;
};

/// A seed as the command line gives it: digits alone, and at most 64 bits' worth.
std::optional<uint64_t> ParseSeed(std::string_view text);

}  // namespace tiptoe
