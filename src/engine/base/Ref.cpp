/*
 * Gives tracked objects slots in a shared table and reuses them under a new generation.
 */
#include "engine/base/Ref.h"

namespace tiptoe {

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(slots.size()));
        slots.emplace_back();
    }
    Slot& slot = slots[freeSlots.back()];
    slot.target = this;
    handle = {freeSlots.back(), slot.generation};
    freeSlots.pop_back();
}

Tracked::~Tracked() { Untrack(); }

void Tracked::Untrack() {
    // Untrack may run early and again from the destructor; the second call stops here.
    if (Resolve(handle) != this) return;
    slots[handle.index] = {nullptr, handle.generation + 1};
    freeSlots.push_back(handle.index);
}

}  // namespace tiptoe
