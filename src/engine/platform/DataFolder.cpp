/*
 * Chooses between the folder given to the run and a temporary one, and looks up the user's own.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include "engine/base/PerRun.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/scene/Run.h"

namespace tiptoe::DataFolder {

const std::filesystem::path& Path() {
    const std::filesystem::path& given = Run::Current().Options().dataFolder;
    return given.empty() ? PerRun<TemporaryFolder>().Path() : given;
}

std::filesystem::path OfUser() {
    char* found = SDL_GetPrefPath("", "tiptoe");
    const std::filesystem::path folder = found ? found : "";
    // SDL hands over ownership of the string, which the path has copied by now.
    SDL_free(found);
    return folder;
}

}  // namespace tiptoe::DataFolder
