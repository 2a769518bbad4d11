#pragma once

#include "engine/cinematics/Timeline.h"

namespace tiptoe {

/// Reads the kind of cue that the line's keys name; null, after reporting it, when they name none.
std::unique_ptr<TimelineCue> ReadTimelineCue(const Node& line, Reader& reader, float defaultAt);

}  // namespace tiptoe
