#pragma once

#include "core/saving/StoredValue.h"
#include "core/saving/nrbf/Format.h"

#include <map>

namespace tiptoe::nrbf {

/// A member or an array element: another object of the graph, or else a primitive or nothing.
struct Link {
    std::optional<ObjectId> target{};
    StoredValue value{};
};

/// One object of a stream.
struct Node {
    enum class Shape { Value, Instance, Array };

    Shape shape = Shape::Value;
    /// The class of an `Instance`, or of an `Array`'s elements.
    ClassKind kind{};
    std::vector<Link> links{};
    /// A string or an array of floats.
    StoredValue value{};
};

/// The objects of a stream with their references not yet followed, since a reference may point ahead.
struct Graph {
    ObjectId root = 0;
    std::map<ObjectId, Node> nodes;
};

Graph ReadGraph(std::string_view stream);

/// How much more of something a stream may ask for.
class Allowance {
public:
    explicit Allowance(std::size_t total) : left(total) {}
    void Spend(std::size_t amount);

private:
    std::size_t left;
};

}  // namespace tiptoe::nrbf
