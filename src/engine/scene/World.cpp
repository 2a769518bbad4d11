/*
 * Keeps the objects of each scene, the components of each type and the subscribers of each
 * recurring moment. A component is registered once, then joins and leaves; one with an OnStart
 * still to come waits among the newcomers before it subscribes. Dispatch starts the newcomers and
 * then calls the subscribers. Destruction is put off: Doom only notes what is to go, and
 * DestroyDoomed says goodbye and frees it. Callbacks may change these lists at any time, so loops
 * go by index or take the list out first.
 */
#include "engine/scene/World.h"

#include <ranges>

namespace tiptoe {

Object& World::NewObject(Scene& scene, Object* parent) {
    auto* object = new Object;
    object->parent = parent;
    // With a parent, the parent's scene counts and the argument is not used. The object is held by
    // a plain pointer among its siblings until Delete frees it.
    object->scene = parent ? parent->scene : &scene;
    object->Siblings().push_back(object);
    return *object;
}

void World::Reattach(Object& object, Scene& scene, Object* parent) {
    // Siblings depends on the parent and scene, so the object must leave the old list before
    // either changes and enter the new one after both have.
    std::erase(object.Siblings(), &object);
    object.parent = parent;
    object.VisitTree(true, [&scene](Object& moving) { moving.scene = &scene; });
    object.Siblings().push_back(&object);
}

List<Object*> World::Roots() const {
    List<Object*> roots;
    for (const Scene& scene : loaded) roots.insert(roots.end(), scene.roots.begin(), scene.roots.end());
    roots.insert(roots.end(), persistent.roots.begin(), persistent.roots.end());
    return roots;
}

void World::Register(Component& component) {
    auto& sameType = byType[component.type];
    // Serials only rise, which AgeRank relies on. The index lets Forget remove the component
    // without a search.
    component.serial = nextSerial++;
    component.indexInType = sameType.size();
    sameType.push_back(&component);
}

void World::Join(Component& component) {
    // Until its OnStart has been called, such a component gets no recurring moment. One that has
    // already started subscribes again at once.
    if (!component.started && component.Overrides(Moment::Start)) {
        newcomers.push_back(component);
    } else {
        Subscribe(component);
    }
}

void World::Subscribe(Component& component) {
    for (int moment = 0; moment < kRecurringMoments; ++moment) {
        if (!component.Overrides(Moment{moment})) continue;
        component.indexInMoment[moment] = static_cast<int>(subscribers[moment].components.size());
        subscribers[moment].components.push_back(&component);
    }
}

void World::Leave(Component& component) {
    for (int moment = 0; moment < kRecurringMoments; ++moment) {
        // An index of -1 means not subscribed, so leaving twice does no harm.
        const int index = std::exchange(component.indexInMoment[moment], -1);
        if (index < 0) continue;
        // The entry is emptied rather than erased, so the others keep their places while CallAll
        // may be walking the list.
        subscribers[moment].components[index] = nullptr;
        subscribers[moment].hasGaps = true;
    }
}

void World::CloseGaps(int moment) {
    auto& [components, hasGaps] = subscribers[moment];
    if (!std::exchange(hasGaps, false)) return;
    std::erase(components, nullptr);
    // Erasing shifts the later entries: from A, null, C the index of C goes from 2 to 1.
    for (size_t i = 0; i < components.size(); ++i) components[i]->indexInMoment[moment] = static_cast<int>(i);
}

void World::StartNewcomers() {
    // An OnStart may add newcomers, which are started in this same pass because the size is read
    // again each time.
    for (size_t i = 0; i < newcomers.size(); ++i) {
        Component* component = newcomers[i].Get();
        // Those that are gone or no longer running are dropped, and must join again to be started.
        // Setting the flag here also passes over a component that is in the list twice.
        if (!component || !component->running || std::exchange(component->started, true)) continue;
        // Subscribing comes before OnStart, so that a component which disables itself there has a
        // subscription for Leave to undo.
        Subscribe(*component);
        component->Guarded("OnStart", [component] { component->OnStart(); });
    }
    newcomers.clear();
}

template <void (Component::*method)()>
void World::CallAll(Moment moment, std::string_view name) {
    CloseGaps(static_cast<int>(moment));
    const auto& components = subscribers[static_cast<int>(moment)].components;
    // In a large scene the components lie far apart in memory.
    constexpr size_t kFetchedAhead = 8;
    // The count is fixed at the start, so whoever subscribes during the calls is first called at
    // the next dispatch. Going by index also stands up to the list growing.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (i + kFetchedAhead < count) __builtin_prefetch(components[i + kFetchedAhead]);
        if (Component* component = components[i]) component->Guarded(name, [component] { (component->*method)(); });
    }
}

void World::Dispatch(Moment moment) {
    StartNewcomers();
    if (moment == Moment::PhysicsStep) CallAll<&Component::OnPhysicsStep>(moment, "OnPhysicsStep");
    if (moment == Moment::Update) CallAll<&Component::OnUpdate>(moment, "OnUpdate");
    if (moment == Moment::LateUpdate) CallAll<&Component::OnLateUpdate>(moment, "OnLateUpdate");
}

void World::Doom(Object& object, float afterSeconds) {
    if (afterSeconds > 0) {
        // The object is not marked as doomed until its time comes, and can still be doomed at once
        // in the meantime.
        doomedLater.push_back({object, Time::Now() + afterSeconds});
    } else if (!std::exchange(object.doomed, true)) {
        doomedObjects.push_back(object);
    }
}

void World::Doom(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.push_back(component);
}

void World::DestroyDoomed() {
    for (const auto& [object, when] : doomedLater) {
        if (object && when <= Time::Now()) Doom(*object, 0);
    }
    // An entry that has just come due stays until a later call finds its object gone. Dooming the
    // object again before then does nothing, thanks to the flag.
    std::erase_if(doomedLater, [](const Doomed& entry) { return !entry.object; });

    // A farewell may doom others.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Each round takes the lists out, so what is doomed during it goes into the next round.
        for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component) continue;
            component->SetEnabled(false);
            SayGoodbye(*component);
            Forget(*component);
            auto& siblings = component->owner->components;
            const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            // Moved out before its place is erased, so that its destructor runs when the object's
            // list is whole again.
            const std::unique_ptr<Component> removed = std::move(*place);
            siblings.erase(place);
        }
        DestroyNow(std::exchange(doomedObjects, {}));
    }
}

void World::Clear(Scene& scene) {
    while (!scene.roots.empty()) DestroyNow({scene.roots.begin(), scene.roots.end()});
}

void World::ClearEverything() {
    // Clearing one scene may make objects in another that was already cleared, so this goes on
    // until none is left. Templates are not among the roots and go last.
    while (!Roots().empty()) {
        for (Scene& scene : loaded) Clear(scene);
        Clear(persistent);
    }
    Clear(templates);
}

// In three rounds, so that every OnDisable and OnDestroy still finds the others there.
void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        object->doomed = object->dormant = true;
        object->UpdateActivity();
    }
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        for (Component* component : object->GetAllInChildren<Component>(true)) SayGoodbye(*component);
    }
    // From the back, where taking an object from among its siblings is cheap.
    for (const Ref<Object>& object : objects | std::views::reverse) {
        // The list may hold both an object and its parent. Whichever goes second is checked again,
        // as deleting the parent deletes its children too.
        if (object) Delete(*object);
    }
}

void World::SayGoodbye(Component& component) {
    // The flag is cleared before the call, so OnDestroy runs at most once even if the goodbye
    // comes round again.
    if (std::exchange(component.created, false))
        component.Guarded("OnDestroy", [&component] { component.OnDestroy(); });
}

void World::Forget(Component& component) {
    // Its tasks point back to the component, so they are ended while it still exists.
    component.StopAllSequences();
    component.CancelAllCalls();
    auto& sameType = byType[component.type];
    // The last of the type fills the hole: removing index 0 of three moves index 2 to 0. This also
    // works when the component is itself the last.
    sameType.back()->indexInType = component.indexInType;
    sameType[component.indexInType] = sameType.back();
    sameType.pop_back();
    component.Untrack();
}

void World::Delete(Object& object) {
    while (!object.children.empty()) Delete(*object.children.back());
    for (const auto& component : object.components) Forget(*component);
    auto& siblings = object.Siblings();
    // The base of a reverse iterator lies one past the element it stands for, hence the step back:
    // for the last of three, base is the end and one less is index 2.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
    delete &object;
}

}  // namespace tiptoe
