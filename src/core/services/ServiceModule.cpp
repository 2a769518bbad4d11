/*
 * Holds the run's list of service modules and finds a type in a module by its exact name.
 */
#include "core/services/ServiceModule.h"

#include <algorithm>

#include "core/saving/FileManagers.h"
#include "core/saving/SaveSystem.h"
#include "engine/base/PerRun.h"

namespace tiptoe {
namespace {

struct LoadedModules {
    // SaveSystem is the only default in this list, so a file manager gets registered only if the
    // configuration names one.
    std::vector<ServiceModule> modules{{{
        ServiceType::Of<IFileManager>(),
        ServiceType::Of<StandaloneFileManager>(),
        ServiceType::Of<WebGLFileManager>(),
        ServiceType::Of<ISaveSystem>(),
        ServiceType::Of<SaveSystem, ISaveSystem>(),
    }}};
};

}  // namespace

const ServiceType* ServiceModule::Find(std::string_view name) const {
    const auto found = std::ranges::find(types, name, &ServiceType::name);
    // Points into the module's own list, so it is invalid once that list changes.
    return found == types.end() ? nullptr : &*found;
}

std::vector<ServiceModule>& ServiceModule::Loaded() { return PerRun<LoadedModules>().modules; }

}  // namespace tiptoe
