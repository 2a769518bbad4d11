/*
 * Turns slips into Fault exceptions and keeps the tally of those that were reported. The Raise
 * functions only throw; a fault counts once its catcher passes it to Report. There the whole line
 * of text identifies a fault, so the same slip with another index is a different one.
 */
#include "engine/base/Fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Log.h"

namespace tiptoe {
namespace {

int faultCount = 0;

/// How often each fault came again after it was logged, by its line. A fault that recurs every frame is logged once.
std::map<std::string, int, std::less<>>& Repeats() {
    static std::map<std::string, int, std::less<>> repeats;
    return repeats;
}
/// Past this many different faults, each is logged as it comes rather than remembered.
constexpr size_t kMostRemembered = 1000;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes where the replacement was put, so `to` must not contain `from`, or this
    // would never end.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at)) text.replace(at, from.size(), to);
}

}  // namespace

std::string NameOfType(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`; it returns null when it fails, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string name = spelled ? spelled.get() : type.name();
    // The prefixes must go before "::" becomes a dot, or they would no longer match.
    ReplaceAll(name, "tiptoe::", "");
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

void RaiseEmpty(std::string_view what, const std::type_info& type) {
    throw Fault(fmt::format("empty {} {}", what, NameOfType(type)));
}

void RaiseOutOfRange(long long index, size_t size) {
    throw Fault(fmt::format("index {} outside a list of {}", index, size));
}

void Faults::Report(std::string_view where, std::string_view what) { Report(fmt::format("{}: {}", where, what)); }

void Faults::Report(std::string_view line) {
    ++faultCount;
    auto& repeats = Repeats();
    if (const auto known = repeats.find(line); known != repeats.end()) {
        ++known->second;
        return;
    }
    Log::Error("{}", line);
    // Starts at 0 because the first occurrence has just been logged; three reports leave a count
    // of 2.
    if (repeats.size() < kMostRemembered) repeats.emplace(line, 0);
}

void Faults::ReportRepeats() {
    for (auto& [line, count] : Repeats()) {
        if (count > 0) Log::Error("{} (again {} times after it was first logged)", line, count);
        count = 0;
    }
}

int Faults::Count() { return faultCount; }

void Faults::Reset() {
    faultCount = 0;
    Repeats().clear();
}

}  // namespace tiptoe
