/*
 * Answers the use of a locked interactable with a phrase on the player's message line, chosen by
 * the item selected at that moment. OnEnable hooks onto the interactable's event, and OnInteract
 * then looks up the phrase.
 */
#include "core/interactions/MessageInteraction.h"

#include "core/inventory/InventoryBase.h"
#include "core/inventory/InventoryMessageController.h"
#include "core/inventory/InventoryUI.h"
#include "core/localisation/Localization.h"

namespace tiptoe {

void InteractionMessage::Describe(Type<InteractionMessage>& type) {
    type.Field("itemId", &InteractionMessage::itemId).Field("message", &InteractionMessage::message);
}

void MessageInteraction::Describe(Type<MessageInteraction>& type) {
    type.Field("messageDuration", &MessageInteraction::messageDuration)
        .Field("messages", &MessageInteraction::messages);
}

void MessageInteraction::OnEnable() { _targetInteraction->OnInteract.Add(this, &MessageInteraction::OnInteract); }

void MessageInteraction::OnCheckContent() {
    for (const InteractionMessage& each : messages) Localization::CheckPhrase(*this, each.message);
}

void MessageInteraction::OnInteract() {
    const InventoryBase* inventory = _targetInteraction->PlayerInventory();
    // An unlocked thing needs no explanation, and without a player's inventory there is no line to
    // write on.
    if (!_targetInteraction->IsLocked() || !inventory) return;
    auto found = std::ranges::find(messages, ItemId(inventory->Screen().SelectedItemId()), &InteractionMessage::itemId);
    // No message names the selected item, so the general one, if there is one, answers instead.
    if (found == messages.end()) found = std::ranges::find(messages, ItemId(), &InteractionMessage::itemId);
    if (found != messages.end()) inventory->MessageLine().DisplayMessage(found->message, messageDuration);
}

}  // namespace tiptoe
