/*
 * Turns layer names and numbers from content into an index from 0 to 31 and gathers such indexes
 * into a 32-bit mask. Both lookups go through the `layers` map of project.yaml and refuse a number
 * outside that range, since a mask shifts by it.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Content.h"
#include "engine/describe/Type.h"

namespace tiptoe {

void Layer::Read(const Node& node, Reader& reader) {
    const Node* named = Content::Yaml("project.yaml")["layers"].Find(node.Text());
    // A name in the map gives the number stored there; other text is itself parsed, so "7" needs
    // no entry.
    const auto number = ParseNumber((named ? *named : node).Text());
    if (!number || *number < 0 || *number >= kLayerCount) return reader.Expected(node, "a layer of project.yaml");
    index = static_cast<int>(*number);
}

int LayerNamed(std::string_view name) {
    const Node* named = Content::Yaml("project.yaml")["layers"].Find(name);
    const auto number = named ? ParseNumber(named->Text()) : std::nullopt;
    if (!number || *number < 0 || *number >= kLayerCount)
        throw Fault(fmt::format("no layer \"{}\" in project.yaml", name));
    return static_cast<int>(*number);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(LayerNamed(name));
    return mask;
}

std::string Layer::Print() const { return std::to_string(index); }

void LayerMask::Read(const Node& node, Reader& reader) {
    // `{except: [1, 3]}` reads bits 1 and 3 first, 0xA, then inverts them to 0xFFFFFFF5.
    if (const Node* except = node.Find("except")) {
        *this = ~reader.Read<LayerMask>(*except);
    } else if (node.IsList() || node.IsNull()) {
        bits = 0;
        for (const Node& item : node.Items()) *this = *this | Of(reader.Read<Layer>(item).index);
    } else {
        *this = node.Text() == "All" ? All() : Of(reader.Read<Layer>(node).index);
    }
}

}  // namespace tiptoe
