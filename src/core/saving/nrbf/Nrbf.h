#pragma once

#include "core/saving/SaveData.h"

#include <stdexcept>
#include <string_view>

/// The save file's encoding: one MS-NRBF stream that holds the dictionary of records.
namespace tiptoe::nrbf {

/// A stream that is cut, damaged or foreign, or a value that the format cannot carry.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A save of the whole house takes a few kilobytes; a stream larger than this is refused unread.
constexpr std::size_t kMostStreamBytes = 16 << 20;

std::string Serialize(const SaveDictionary& dictionary);

/// Builds nothing but a save's own types, and uses time and memory in proportion to the stream's size: a stream that
/// would take more, such as one of many objects that nothing refers to, is refused.
SaveDictionary Deserialize(std::string_view stream);

}  // namespace tiptoe::nrbf
