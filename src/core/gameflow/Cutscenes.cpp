/*
 * Moves a cutscene's clock to just short of its end: 10 seconds gives 9.9.
 */
#include "core/gameflow/Cutscenes.h"

#include "engine/cinematics/Director.h"

namespace tiptoe {

void SkipToLastMoment(Director& director) { director.SetTime(director.Duration() - 0.1f); }

}  // namespace tiptoe
