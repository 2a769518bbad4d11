/*
 * The HUD is asked about the outfit at each interaction, and its answer picks between the base
 * behaviour and the prompt.
 */
#include "frontend/hud/InteractorForme.h"

#include "frontend/hud/UiManager.h"

namespace tiptoe {

void InteractorForme::Interact() {
    if (UiManager::Instance->WearsRequiredOutfit()) {
        Interactable::Interact();
    } else {
        UiManager::Instance->MustHaveCustomization();
    }
}

}  // namespace tiptoe
