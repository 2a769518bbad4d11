#pragma once

namespace tiptoe {

class Director;

/// Jumps to the last tenth of a second, so that the cutscene ends by itself.
void SkipToLastMoment(Director& director);

}  // namespace tiptoe
