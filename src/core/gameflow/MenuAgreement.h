#pragma once

#include "engine/base/PerRun.h"

namespace tiptoe {

/// Whether a warning panel of the menus has been agreed to in this run. The menus' `MenuWarning` sets it; the friend
/// keeps his chatter on the house's title for after it.
struct MenuAgreement {
    static bool HasAgreed() { return PerRun<MenuAgreement>().hasAgreed; }
    static void Agree() { PerRun<MenuAgreement>().hasAgreed = true; }

    bool hasAgreed = false;
};

}  // namespace tiptoe
