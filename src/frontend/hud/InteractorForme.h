#pragma once

#include "core/interactions/Interactable.h"

namespace tiptoe {

/// Works only for a player in the required outfit, and offers that outfit to any other.
class InteractorForme : public Interactable {
public:
    static void Describe(Type<InteractorForme>& type) { type.Base<Interactable>(); }

    void Interact() override;
};

}  // namespace tiptoe
