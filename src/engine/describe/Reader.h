#pragma once

#include <string_view>

#include "engine/describe/Node.h"

namespace tiptoe {

class Object;
template <class T>
struct Codec;

/// Turns content into values. A mistake is reported with its place, the value keeps what it had, and reading goes on.
class Reader {
public:
    /// References are looked up from the given object; assets have none.
    explicit Reader(Object* self = nullptr) : self(self) {}

    /// A reader that only counts mistakes, for finding out whether a node fits.
    Reader Trial() const;

    template <class T>
    void Read(const Node& node, T& value) {
        Codec<T>::Read(value, node, *this);
    }
    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(node, value);
        return value;
    }

    void Mistake(const Node& node, std::string_view message);
    /// Reports "expected ..., found ...".
    void Expected(const Node& node, std::string_view what);
    int MistakeCount() const { return mistakes; }

    Object* Self() const { return self; }

private:
    Object* self;
    int mistakes = 0;
    bool quiet = false;
};

}  // namespace tiptoe
