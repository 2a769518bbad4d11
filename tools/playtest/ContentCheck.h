#pragma once

#include "engine/scene/Run.h"

namespace tiptoe::playtest {

/// Loads every asset and, each in a run of its own, every scene. Prints what is wrong; true when nothing is.
bool CheckContent(const RunOptions& options);

}  // namespace tiptoe::playtest
