/*
 * Declares a component whose two public calls each fire the animator trigger of the same name.
 */
#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Animator;

/// A fishing rod.
class FishingController : public Component {
public:
    static void Describe(Type<FishingController>& type);

    void Cast() { Trigger("Cast"); }
    void PullOut() { Trigger("PullOut"); }

private:
    void Trigger(std::string_view name);

    Ref<Animator> animator;
};

}  // namespace tiptoe
