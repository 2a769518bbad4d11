#pragma once

#include <filesystem>
#include <optional>

#include "Verbs.h"

namespace tiptoe::playtest {

/// A script with its includes and repeats written out. Failures come as `Failure`, starting with "file:line:".
class Script {
public:
    /// Reads it, refusing unknown verbs and, in a playthrough, shortcuts.
    explicit Script(const std::filesystem::path& file);

    void Play(Game& game) const;

private:
    struct Line {
        std::filesystem::path file;
        int number = 0;
        std::string text;

        [[noreturn]] void Fail(std::string_view reason) const;
    };
    struct Step {
        Line line;
        /// Null for an `if`, whose words are its condition.
        const Verb* verb;
        Words words;
        /// The steps that an `if` passes over when its condition does not hold.
        size_t skip = 0;
    };
    /// A `repeat` or an `if` that waits for its `end`.
    struct Block {
        Line line;
        size_t firstStep;
        int times;
        /// Of an `if`.
        std::optional<Words> condition;
    };

    void Read(const std::filesystem::path& file, std::vector<std::filesystem::path> includers);
    /// Returns the file that the line includes, if it does.
    std::optional<std::filesystem::path> ReadLine(const Line& line, std::vector<Block>& blocks);
    void CloseBlock(std::vector<Block>& blocks);
    void Perform(const Step& step, Game& game) const;

    bool isPlaythrough;
    /// Some condition asks what has been on the screen, so every frame notes it.
    bool asksWhatWasSeen = false;
    std::vector<Step> steps;
};

}  // namespace tiptoe::playtest
