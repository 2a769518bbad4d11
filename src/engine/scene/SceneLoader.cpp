/*
 * Queues changes of scene and carries them out in order when CarryOutRequests is called, which Run
 * does near the end of a frame. A background load has a slot of its own and joins the queue once
 * its blueprints are expanded and activation is allowed. Old scenes are cleared through World and
 * new ones are made with SceneBuilder, with an event raised after each change. The functions of
 * Scenes pass on to the run's one SceneLoader and World.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/assets/Content.h"
#include "engine/base/Fault.h"
#include "engine/scene/SceneBuilder.h"

namespace tiptoe {
namespace {

bool IsKnown(std::string_view name) {
    const bool exists = Scenes::Exists(name);
    if (!exists) Faults::Report("a change of scene", fmt::format("There is no scene \"{}\"", name));
    return exists;
}

// An exception from a listener is reported here, so that it does not cut the change of scene
// short.
void Announce(const Event<const std::string&>& event, const std::string& name) {
    try {
        event.Raise(name);
    } catch (const std::exception& fault) {
        Faults::Report("fault in a change of scene " + name, fault.what());
    }
}

}  // namespace

bool SceneLoader::Request(Change change, std::string_view name) {
    if (!IsKnown(name)) return false;
    // A new scene makes whatever was asked before it pointless.
    if (change == Change::Replace) {
        // After Add A, Replace B and Add C, the queue holds B and C.
        requests.clear();
        background.reset();
    }
    requests.push_back({change, std::string(name)});
    return true;
}

std::shared_ptr<SceneLoad> SceneLoader::BeginInBackground(std::string_view name) {
    if (!IsKnown(name)) return nullptr;
    // There is one slot, so a second call takes the place of a background load that has not yet
    // reached the queue.
    background = Pending{Change::Replace, std::string(name), std::nullopt, std::make_shared<SceneLoad>()};
    return background->load;
}

void SceneLoader::AdvanceBackgroundLoad() {
    if (!background) return;
    // The two stages take at least two calls: one expands the blueprints and sets progress to 0.9,
    // and a later one queues the load if activation is allowed.
    if (!background->objects) {
        background->objects = ExpandScene(background->name);
        background->load->progress = SceneLoad::kReady;
    } else if (background->load->allowActivation) {
        // This goes around Request and so leaves the queue alone: an Add made in the same frame is
        // still carried out first, then replaced.
        requests.push_back(*std::exchange(background, std::nullopt));
    }
}

bool SceneLoader::CarryOutRequests() {
    AdvanceBackgroundLoad();
    bool built = false;
    // The queue is taken out first, so a request made by a listener or a waking component waits
    // for the next call.
    for (const Pending& request : std::exchange(requests, {})) {
        if (request.change == Change::Remove) {
            Unload(request.name);
        } else {
            Build(request);
            built = true;
        }
    }
    return built;
}

void SceneLoader::Unload(const std::string& name) {
    World& world = PerRun<World>();
    const auto scene = std::ranges::find(world.loaded, name, &Scene::name);
    if (scene == world.loaded.end()) return;
    world.Clear(*scene);
    world.loaded.erase(scene);
    if (world.loaded.empty()) world.loaded.emplace_back();
    if (!name.empty()) Announce(onUnloaded, name);
}

void SceneLoader::Build(const Pending& request) {
    World& world = PerRun<World>();
    if (request.change == Change::Replace) {
        // The count is taken beforehand, since Unload puts in an empty scene when the last one
        // goes. With two scenes loaded it runs twice and leaves that empty scene for the new one
        // to use. The name is copied because Unload erases the scene that holds it.
        for (size_t left = world.loaded.size(); left > 0; --left) Unload(std::string(world.loaded.back().name));
    } else {
        world.loaded.emplace_back();
    }
    Scene& scene = world.loaded.back();
    scene.name = request.name;

    SceneBuilder builder;
    for (const auto& object : request.objects ? *request.objects : ExpandScene(request.name)) {
        const auto& kept = world.persistent.roots;
        // A persistent object is skipped if a persistent root already has its name, so coming back
        // to a scene does not double it.
        if (object->isPersistent && std::ranges::find(kept, object->Name(), &Object::Name) != kept.end()) continue;
        builder.Add(object, object->isPersistent ? world.persistent : scene);
    }
    builder.ReadFields();
    builder.Wake();
    // Marked done before the announcement, so that a listener finds the load finished.
    if (request.load) *request.load = {.progress = 1, .isDone = true};
    Announce(onLoaded, request.name);
}

// A slash is refused, which keeps names to files directly in the folder.
bool Scenes::Exists(std::string_view name) { return name.find('/') == name.npos && Content::Exists(ScenePath(name)); }

std::vector<std::string> Scenes::Names() {
    auto names = ReadSettings<List<std::string>>("scenes");
    for (const std::filesystem::path path : Content::FilesIn("scenes", ".yaml")) {
        // Files that the project does not list follow those it does: with b listed and files a and
        // b, the result is b, a.
        if (path.parent_path() == "scenes" && !names.Contains(path.stem().string())) names.push_back(path.stem());
    }
    return names;
}

const std::string& Scenes::First() {
    struct FirstScene {
        std::string name;
        FirstScene() {
            const std::vector<std::string> names = Names();
            if (!names.empty()) name = names.front();
        }
    };
    return PerRun<FirstScene>().name;
}

const std::string& Scenes::ActiveName() { return PerRun<World>().loaded.front().name; }

bool Scenes::IsLoaded(std::string_view name) {
    const auto& loaded = PerRun<World>().loaded;
    return std::ranges::find(loaded, name, &Scene::name) != loaded.end();
}

void Scenes::Load(std::string_view name) { PerRun<SceneLoader>().Request(SceneLoader::Change::Replace, name); }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    return PerRun<SceneLoader>().BeginInBackground(name);
}

void Scenes::LoadAdditive(std::string_view name) { PerRun<SceneLoader>().Request(SceneLoader::Change::Add, name); }

void Scenes::Unload(std::string_view name) { PerRun<SceneLoader>().Request(SceneLoader::Change::Remove, name); }

Event<const std::string&>& Scenes::OnLoaded() { return PerRun<SceneLoader>().onLoaded; }

Event<const std::string&>& Scenes::OnUnloaded() { return PerRun<SceneLoader>().onUnloaded; }

}  // namespace tiptoe
