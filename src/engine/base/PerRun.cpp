/*
 * Keeps a stack of resets and empties it when the run ends.
 */
#include "engine/base/PerRun.h"

#include <vector>

namespace tiptoe::detail {
namespace {

std::vector<void (*)()> resets;

}  // namespace

void AtRunEnd(void (*reset)()) { resets.push_back(reset); }

void EndRun() {
    while (!resets.empty()) {
        const auto reset = resets.back();
        // Popped before the call, so a reset may register another.
        resets.pop_back();
        reset();
    }
}

}  // namespace tiptoe::detail
