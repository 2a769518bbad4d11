#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tiptoe {

/// A slip in game code, such as using an empty Ref. The engine catches it where it called the game and plays on.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A class's name as content spells it: "Mom", "Prank.Loading".
std::string NameOfType(const std::type_info& type);

[[noreturn]] void RaiseEmpty(std::string_view what, const std::type_info& type);
[[noreturn]] void RaiseOutOfRange(long long index, size_t size);

namespace Faults {

/// Counts a fault that was survived, and logs it unless the same fault was logged already.
void Report(std::string_view where, std::string_view what);
/// The same with a line of its own, such as a message of a service.
void Report(std::string_view line);
/// Logs how often each fault recurred since it was logged, as the run ends.
void ReportRepeats();
/// Faults and content mistakes since the latest run began.
int Count();
void Reset();

}  // namespace Faults
}  // namespace tiptoe
