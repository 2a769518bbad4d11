/*
 * Turns the words of a script into a named reader whose text is worked out anew on each call.
 * Parse only settles which kind of value is meant; objects, prefs and members are looked up when
 * the reader runs. A wrong object name therefore throws at the first read, not while parsing.
 */
#include "Value.h"

#include <cstdlib>

#include "Failure.h"
#include "Targets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Cursor.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"

namespace tiptoe::playtest {
namespace {

constexpr std::string_view kPrefPrefix = "pref.";

const NameMap<std::string (*)()> kFacts = {
    {"scene", [] { return Scenes::ActiveName(); }},
    {"time", [] { return fmt::to_string(Time::Now()); }},
    {"timeScale", [] { return fmt::to_string(Time::Scale()); }},
    {"mouseCaptured", [] { return fmt::to_string(Cursor::IsCaptured()); }},
    {"quitting", [] { return fmt::to_string(Application::IsQuitting()); }},
};

std::string ReadPref(std::string_view key) {
    const Prefs::Value* value = Prefs::Find(key);
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "none";
}

Value DistanceBetween(const std::string& from, const std::string& to) {
    // Captures both names by copy, because the reader outlives this call, and finds the objects
    // again on each read.
    return {fmt::format("the distance from {} to {}", from, to),
            [=] { return fmt::to_string(Distance(ObjectNamed(from).Position(), ObjectNamed(to).Position())); }};
}

}  // namespace

Value Value::Parse(Words& words) {
    if (words.Accept("distance")) {
        // Taken in its own statement because C++ doesn't fix the order in which arguments are
        // evaluated, and the first object must come first.
        const std::string from = words.Text("an object");
        return DistanceBetween(from, words.Text("a second object"));
    }
    if (words.Accept("since")) {
        const std::string start = words.Text("a time that `remember` noted");
        char* end = nullptr;
        const float from = std::strtof(start.c_str(), &end);
        // strtof stops at the first character it can't use, so "12.5s" leaves the end at "s" and
        // fails. Empty text would leave it at the terminator and pass as 0, hence the separate
        // test.
        if (start.empty() || *end != '\0') throw Failure("\"{}\" is not a time", start);
        return {"the time since " + start, [from] { return fmt::to_string(Time::Now() - from); }};
    }
    const std::string name = words.Text("a value");
    if (const auto fact = kFacts.find(name); fact != kFacts.end()) return {name, fact->second};
    // Must come before the member lookup, which would take "pref" for a type; "pref.volume" reads
    // the key "volume".
    if (name.starts_with(kPrefPrefix)) return {name, [key = name.substr(kPrefPrefix.size())] { return ReadPref(key); }};
    return {name, [name] { return MemberNamed(name).Print(); }};
}

}  // namespace tiptoe::playtest
