/*
 * Works out, each frame, which verb fits the hovered thing and shows it with an item's name, a
 * control hint and a lock icon. `PromptLine` takes the hovered object from the raycaster, and
 * `ActionOf()` picks the phrase from the `InteractionPrompt` beside the thing. An empty verb
 * stands for nothing to use and hides the panel.
 */
#include "core/interactions/InteractionPrompt.h"

#include "core/interactions/InteractableBase.h"
#include "core/interactions/InteractionRaycaster.h"
#include "core/inventory/Item.h"
#include "core/localisation/Localization.h"
#include "core/localisation/Translator.h"
#include "engine/ui/Text.h"

namespace tiptoe {
namespace {

constexpr std::string_view kAnyUse = "promptUse";

// A thing opened by force does not count as held, just as `Interact()` lets the player flip it
// despite its lock.
bool IsHeldByLock(const InteractableBase& thing) { return thing.IsLocked() && !thing._isOpenedByForce; }

std::string_view ActionOf(const InteractableBase& thing) {
    const auto* prompt = thing.Owner().Get<InteractionPrompt>();
    if (!prompt) return kAnyUse;
    // While the key is missing, a locked thing keeps its open or closed verb, and only the lock
    // icon tells the difference.
    if (IsHeldByLock(thing) && thing.IsLockSatisfied()) return prompt->whenUnlockable;
    return thing.IsOpened() ? prompt->whenOpen : prompt->whenClosed;
}

}  // namespace

void InteractionPrompt::Describe(Type<InteractionPrompt>& type) {
    using T = InteractionPrompt;
    type.Field("whenClosed", &T::whenClosed)
        .Field("whenOpen", &T::whenOpen)
        .Field("whenUnlockable", &T::whenUnlockable);
}

void InteractionPrompt::OnCheckContent() {
    for (const std::string& phrase : {whenClosed, whenOpen, whenUnlockable}) Localization::CheckPhrase(*this, phrase);
}

void PromptLine::Describe(Type<PromptLine>& type) {
    using T = PromptLine;
    type.Field("raycaster", &T::raycaster).Field("translator", &T::translator).Field("panel", &T::panel);
    type.Field("keyHint", &T::keyHint).Field("touchHint", &T::touchHint).Field("lockIcon", &T::lockIcon);
    type.Field("action", &T::action).Field("subject", &T::subject);
}

void PromptLine::Caption::Read(const Node& node, Reader& reader) { reader.Read(node, text); }

void PromptLine::OnLateUpdate() {
    const bool isHandFree = raycaster->IsRunning() && raycaster->interactableEnabled;
    const Object* hovered = isHandFree ? raycaster->Hovered() : nullptr;
    const InteractableBase* thing = hovered ? hovered->Get<InteractableBase>() : nullptr;
    // `_isInteractable` is not asked, so the prompt stays up during an unlock delay.
    const std::string_view verb = thing && thing->TakesPlayer() && !thing->IsSpent() ? ActionOf(*thing) : "";
    panel->SetActive(!verb.empty());
    if (verb.empty()) return;

    const Item* item = hovered->Get<Item>();
    Show(action, verb);
    Show(subject, item ? std::string_view(item->itemName) : "");
    keyHint->SetActive(!raycaster->UsesTouch());
    touchHint->SetActive(raycaster->UsesTouch());
    lockIcon->SetActive(IsHeldByLock(*thing));
}

void PromptLine::Show(Caption& caption, std::string_view phrase) {
    caption.text->Owner().SetActive(!phrase.empty());
    // Runs every frame, so the translator is called only when the phrase changes. Visibility is
    // set before this return and is therefore always current.
    if (caption.phrase == phrase) return;
    caption.phrase = phrase;
    translator->Show(*caption.text, phrase);
}

}  // namespace tiptoe
