#pragma once

#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/Poser.h"

namespace tiptoe {

class StateBehaviour;

/// Poses its object and those below from a state machine of clips. Every frame it writes every bone that any of its
/// clips keys, so code may adjust those bones in OnLateUpdate without the adjustments adding up.
///
/// Every call works before OnCreate and while it is disabled. Disabling pauses it; deactivating its object takes it
/// back to its first state. Naming a state or a parameter that it lacks is logged and counted as a fault.
class Animator : public Poser {
public:
    static void Describe(Type<Animator>& type);
    Animator() : Poser(Stage::Clips) {}

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Starts afresh with another controller.
    void SetController(Asset<AnimatorController> other);
    /// Starts afresh with one clip in place of a controller.
    void PlayClip(const Asset<Clip>& clip) { SetController(AnimatorController::OfClip(clip)); }
    /// Starts afresh on the bones below another object; null for its own.
    void SetSkeleton(Object* root);
    /// Null when there is no such bone.
    Object* FindBone(std::string_view name) const { return Skeleton().FindDescendant(name); }

    bool HasParameter(std::string_view name) const;
    float GetFloat(std::string_view name);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// It stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    bool HasState(std::string_view name) const;
    /// Enters a state of any layer now, with that state's own fade. A looping state that is playing goes on.
    void Play(std::string_view state);
    /// Enters a state from its start, even the current one.
    void CrossFade(std::string_view state, float seconds);
    /// The same over a share of the current state's length.
    void CrossFadeNormalized(std::string_view state, float share);
    /// Of the first layer.
    std::string_view StateName();
    /// How often the first layer's state has played through, with the fraction.
    float NormalizedTime();

    void OnEnable() override;
    void OnDisable() override;
    void OnPose() override;
    void OnCheckContent() override;

    float speed = 1;

private:
    Object& Skeleton() const { return skeleton ? *skeleton : Owner(); }
    void Bind();
    void BindLayer(const AnimatorController::Layer& layer);
    void Unbind();
    float* FindValue(std::string_view name);
    void ReportMissing(std::string_view kind, std::string_view name) const;

    std::pair<AnimatorLayer*, int> FindState(std::string_view name);
    void Enter(AnimatorLayer& layer, int state, float fadeSeconds);
    void TakeDueTransition(AnimatorLayer& layer);
    void Tell(const AnimatorLayer& layer, void (StateBehaviour::*moment)(Animator&));
    void WritePose();

    Asset<AnimatorController> controller;
    Ref<Object> skeleton;
    ClipEvents events;
    bool realTime = false;

    Rig rig;
    std::vector<AnimatorLayer> layers;
    std::vector<float> values;
    std::vector<Vec4> pose;
    std::vector<Ref<StateBehaviour>> behaviours;
    /// The controller that `layers` were made from. A change waits while a frame's work is using them.
    Asset<AnimatorController> bound;
    bool needsBinding = true, posing = false;
    /// The behaviours have heard of the first states.
    bool begun = false;
};

}  // namespace tiptoe
