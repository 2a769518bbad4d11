/*
 * Decides once a frame which virtual camera is seen and moves each brain's object to its view. The
 * enabled brains and the shots in force are kept in one Stage, whose step in the Cameras phase
 * calls Film on each brain. Film asks Choose for a shot, lets its camera film, and blends from the
 * view shown before.
 */
#include "engine/cinematics/CameraBrain.h"

#include "engine/render/Camera.h"
#include "engine/render/Running.h"
#include "engine/scene/Run.h"

namespace tiptoe {

struct CameraBrain::Stage {
    Stage() {
        AddPhaseStep(Phase::Cameras, [this] {
            for (CameraBrain* brain : brains) brain->Film();
        });
    }

    std::vector<CameraBrain*> brains;
    std::vector<const Shot*> shots;
};

void CameraBrain::Describe(Type<CameraBrain>& type) {
    type.Field("defaultBlend", &CameraBrain::defaultBlend).Field("realTime", &CameraBrain::realTime);
    type.Property("live", &CameraBrain::Live);
}

void CameraBrain::BeginShot(const Shot& shot) { PerRun<Stage>().shots.push_back(&shot); }

// Shots are told apart by address, so the caller must pass the very object it began and keep it in
// place until then. They may end in any order.
void CameraBrain::EndShot(const Shot& shot) { std::erase(PerRun<Stage>().shots, &shot); }

void CameraBrain::OnEnable() { PerRun<Stage>().brains.push_back(this); }

void CameraBrain::OnDisable() {
    std::erase(PerRun<Stage>().brains, this);
    // Forgetting both makes the first view after switching on again a cut, not a blend from an old
    // place.
    live = nullptr;
    shown.reset();
}

void CameraBrain::OnCheckContent() {
    if (!Owner().Get<Camera>()) Mistake("expected a Camera beside the CameraBrain");
}

Shot CameraBrain::Choose() const {
    // A shot in force wins even when its camera is gone; Film then finds nothing live and leaves
    // the object where it is.
    if (const auto& shots = PerRun<Stage>().shots; !shots.empty()) return *shots.back();
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Running<VirtualCamera>::All()) {
        // Among equal priorities the last one listed wins.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return {best, defaultBlend};
}

void CameraBrain::Film() {
    const Shot shot = Choose();
    // What is remembered is the delegate, so a camera that changes its delegate starts a blend as
    // well.
    const Ref<VirtualCamera> previous = std::exchange(live, shot.camera ? &shot.camera->Delegate() : nullptr);
    if (!live) return;

    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    const bool goingLive = live != previous;
    CameraView view = live->Film(seconds, goingLive);
    if (goingLive) {
        // This is the view shown last, perhaps itself half blended, so a change in the middle of a
        // blend does not jump.
        blendFrom = shown.value_or(view);
        blendSeconds = shown ? shot.blendSeconds : 0;
        blendElapsed = 0;
    }
    blendElapsed += seconds;
    // With a blend of 1 second, 0.25 seconds in gives a weight of about 0.16. A blend of 0 never
    // gets here, so smoothstep is not asked about an empty range.
    if (blendElapsed < blendSeconds) {
        const float weight = glm::smoothstep(0.f, blendSeconds, blendElapsed);
        view = {Lerp(blendFrom.position, view.position, weight), Slerp(blendFrom.rotation, view.rotation, weight),
                Lerp(blendFrom.fieldOfView, view.fieldOfView, weight)};
    }
    shown = view;
    Owner().SetPose(view.position, view.rotation);
    // A camera below it, which draws over the picture, films the very same view.
    // Looked for in place rather than listed, which would allocate every frame.
    Owner().VisitTree(true, [&view](const Object& object) {
        for (const auto& component : object.Components()) {
            if (auto* camera = dynamic_cast<Camera*>(component.get())) camera->fieldOfView = view.fieldOfView;
        }
    });
}

}  // namespace tiptoe
