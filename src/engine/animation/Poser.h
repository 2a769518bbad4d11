#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// A component that moves things in the animators' phase of every frame while it runs.
class Poser : public Component {
public:
    /// Limbs reach for goals that the clips have already moved.
    enum class Stage { Clips, Limbs, Count };

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPose() = 0;

protected:
    explicit Poser(Stage stage) : stage(stage) {}

private:
    Stage stage;
};

}  // namespace tiptoe
