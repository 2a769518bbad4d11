#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace tiptoe::nrbf {

/// Takes numbers and texts off the front of a stream. Throws `FormatError` rather than pass its end.
class ByteReader {
public:
    explicit ByteReader(std::string_view stream) : rest(stream) {}

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }
    std::string_view ReadString();
    char16_t ReadChar();
    /// A 32-bit count, which may not be negative.
    std::size_t ReadCount();
    std::size_t Remaining() const { return rest.size(); }

private:
    std::string_view Take(std::size_t count);

    std::string_view rest;
};

/// The reverse of `ByteReader`. Throws `FormatError` for text that has no UTF-8 form.
class ByteWriter {
public:
    template <class... T>
    void Write(T... values) {
        (stream.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }
    void WriteString(std::string_view text);
    void WriteChar(char16_t letter);
    void WriteCount(std::size_t count);
    std::string Finish() { return std::move(stream); }

private:
    std::string stream;
};

}  // namespace tiptoe::nrbf
