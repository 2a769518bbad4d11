/*
 * Reads an item identifier as one plain value, without checking that an item has it.
 */
#include "core/inventory/ItemId.h"

#include "engine/describe/Codec.h"

namespace tiptoe {

void ItemId::Read(const Node& node, Reader& reader) { reader.Read(node, Id); }

}  // namespace tiptoe
