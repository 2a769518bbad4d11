#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Fault.h"

namespace tiptoe {

/// A vector for game code: an index outside it is a fault, not a crash.
template <class T>
class List : public std::vector<T> {
    using Vector = std::vector<T>;

public:
    using Vector::Vector;

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(long long index) const { return index >= 0 && index < Count(); }
    bool Contains(const auto& value) const { return std::find(this->begin(), this->end(), value) != this->end(); }

    decltype(auto) operator[](long long index) { return Vector::operator[](Checked(index)); }
    decltype(auto) operator[](long long index) const { return Vector::operator[](Checked(index)); }

private:
    size_t Checked(long long index) const {
        if (!HasIndex(index)) RaiseOutOfRange(index, this->size());
        return static_cast<size_t>(index);
    }
};

}  // namespace tiptoe
