#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// The switch of mirror mode, which shows the whole game with left and right swapped. It lasts the run, and is stored.
class InstanceManagerMirror : public Component {
public:
    static constexpr std::string_view IsMirrorKey = "IsMirror";
    static inline Ref<InstanceManagerMirror> Instance;

    static void Describe(Type<InstanceManagerMirror>& type);
    /// False when there is no switch.
    static bool IsOn() { return Instance && Instance->isMirror; }

    /// For a follower's OnEnable: calls `update` now and after every change. Nothing when there is no switch.
    template <class Follower, class Method>
    static void Follow(Follower* follower, Method update) {
        if (!Instance) return;
        Instance->OnChanged.Add(follower, update);
        (follower->*update)();
    }
    /// For its OnDisable.
    static void Unfollow(const Tracked* follower);

    void OnCreate() override;
    void OnUpdate() override;

    void InvertIsMirror() { ToggleIsMirror(!isMirror); }
    /// Stores and announces the mode, also when it is the same as before.
    void ToggleIsMirror(bool on);
    void LoadIsMirror();
    void SaveIsMirror() const;

    bool isMirror = false;
    Event<> OnChanged;
};

}  // namespace tiptoe
