/*
 * Runs the game with the parsed options, exiting with 1 when a std::exception escapes and 0
 * otherwise.
 */
#include <fmt/core.h>

#include "app/Play.h"

int main(int argc, char** argv) {
    try {
        if (const auto options = tiptoe::Options::Parse(argc, argv)) tiptoe::Play(*options);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tiptoe: {}\n", failure.what());
        return 1;
    }
}
