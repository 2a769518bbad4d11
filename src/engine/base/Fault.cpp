#include "engine/base/Fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"

namespace tiptoe {
namespace {

int faultCount = 0;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at)) text.replace(at, from.size(), to);
}

}  // namespace

std::string NameOfType(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string name = spelled ? spelled.get() : type.name();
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

void Faults::Report(std::string_view where, std::string_view what) {
    ++faultCount;
    Log::Error("{}: {}", where, what);
}

int Faults::Count() { return faultCount; }

void Faults::Reset() { faultCount = 0; }

}  // namespace tiptoe
