/*
 * Decides whether the mouse is captured by counting the enabled locks and unlocks of the run; a
 * single counted unlock outweighs any number of locks.
 */
#include "engine/platform/Cursor.h"

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"

namespace tiptoe {
namespace {

struct CursorClaims {
    int locks = 0;
    int unlocks = 0;
};

}  // namespace

bool Cursor::IsCaptured() {
    const CursorClaims& claims = PerRun<CursorClaims>();
    return claims.locks > 0 && claims.unlocks == 0 && Application::HasFocus() && !Device::Current().IsMobile();
}

void CursorLock::OnEnable() { ++PerRun<CursorClaims>().locks; }
void CursorLock::OnDisable() { --PerRun<CursorClaims>().locks; }

void CursorUnlock::OnEnable() {
    if (!yielding) ++PerRun<CursorClaims>().unlocks;
}

void CursorUnlock::OnDisable() {
    if (!yielding) --PerRun<CursorClaims>().unlocks;
}

void CursorUnlock::Yield(bool yields) {
    if (yields == yielding) return;
    yielding = yields;
    // A disabled unlock is not in the count, so only the flag changes; OnEnable and OnDisable then
    // skip the count while it yields.
    if (IsRunning()) PerRun<CursorClaims>().unlocks += yields ? -1 : 1;
}

}  // namespace tiptoe
