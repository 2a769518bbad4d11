/*
 * Reads and writes the stream's texts, characters and counts. Reads go through Take, which checks
 * the bounds, and texts pass the same UTF-8 check in both directions, so what the writer accepts
 * the reader takes back.
 */
#include "core/saving/nrbf/Bytes.h"

#include "core/saving/nrbf/Format.h"
#include "core/saving/nrbf/Nrbf.h"
#include "engine/ui/text/Characters.h"

#include <algorithm>
#include <utility>

namespace tiptoe::nrbf {
namespace {

constexpr int kMaxLengthBytes = 5;

// Surrogates, 0xD800 to 0xDFFF, are refused, as is anything above 0x10FFFF.
bool IsUnicodeScalar(char32_t letter) { return letter < 0xD800 || (letter > 0xDFFF && letter <= 0x10FFFF); }

void RequireUtf8(std::string_view text) {
    const std::u32string letters = ToCharacters(text);
    // Text that does not survive decoding and encoding again unchanged was malformed.
    if (ToUtf8(letters) != text || !std::ranges::all_of(letters, IsUnicodeScalar))
        throw FormatError("A text is not UTF-8");
}

}  // namespace

std::string_view ByteReader::Take(std::size_t count) {
    // The returned view points into the stream itself, so it is valid only as long as the stream's
    // bytes are.
    if (count > rest.size()) throw FormatError("The stream ends too early");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

std::string_view ByteReader::ReadString() {
    std::uint64_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
        const auto byte = Read<std::uint8_t>();
        // The bytes 0xAC 0x02 give 0x2C + (2 << 7) = 300. A fifth byte that still has its top bit
        // set ends in the error below.
        length |= static_cast<std::uint64_t>(byte & ~kLengthContinues) << (i * kLengthBitsPerByte);
        if (byte & kLengthContinues) continue;
        const std::string_view text = Take(length);
        RequireUtf8(text);
        return text;
    }
    throw FormatError("The length of a text never ends");
}

char16_t ByteReader::ReadChar() {
    // The leading one bits of the first byte give the length: 0xE2 is 11100010, so three bytes.
    // ASCII has none and counts as one. At the end of the stream, asking for one byte makes Take
    // throw.
    const int length = rest.empty() ? 1 : std::max(1, std::countl_one(static_cast<std::uint8_t>(rest.front())));
    std::string_view encoded = Take(length);
    RequireUtf8(encoded);
    const char32_t letter = TakeCharacter(encoded);
    // A letter above U+FFFF would need two 16-bit units.
    if (static_cast<char16_t>(letter) != letter) throw FormatError("A character is not a 16-bit one");
    return static_cast<char16_t>(letter);
}

std::size_t ByteReader::ReadCount() {
    const auto count = Read<std::int32_t>();
    if (count < 0) throw FormatError("A count is negative");
    return static_cast<std::size_t>(count);
}

void ByteWriter::WriteString(std::string_view text) {
    RequireUtf8(text);
    std::size_t length = text.size();
    for (; length >= kLengthContinues; length >>= kLengthBitsPerByte) {
        // The cast keeps the low eight bits: 300 is written as 0xAC, then 0x02.
        Write(static_cast<std::uint8_t>(length | kLengthContinues));
    }
    Write(static_cast<std::uint8_t>(length));
    stream += text;
}

void ByteWriter::WriteChar(char16_t letter) {
    const std::string encoded = ToUtf8(std::u32string(1, letter));
    RequireUtf8(encoded);  // half of a surrogate pair
    stream += encoded;
}

void ByteWriter::WriteCount(std::size_t count) {
    if (!std::in_range<std::int32_t>(count)) throw FormatError("An array is too long");
    Write(static_cast<std::int32_t>(count));
}

}  // namespace tiptoe::nrbf
