/*
 * Shows one translated phrase at a time and blanks the line when its time is up.
 */
#include "core/inventory/InventoryMessageController.h"

#include "core/localisation/Translator.h"
#include "engine/ui/Text.h"

namespace tiptoe {

void InventoryMessageController::Describe(Type<InventoryMessageController>& type) {
    using T = InventoryMessageController;
    type.Base<SaveableStagelet>()
        .Field("itemInfoMessage", &T::itemInfoMessage)
        .Field("scriptTranslator", &T::scriptTranslator);
}

void InventoryMessageController::OnDisable() {
    // Switching the object off ends the sequence that would have cleared the line.
    if (itemInfoMessage) itemInfoMessage->SetText("");
}

void InventoryMessageController::DisplayMessage(const std::string& message, float duration) {
    // Restarting ends the earlier sequence. Otherwise a 3 second message would, at its end, wipe
    // one shown 2 seconds after it.
    _coroutineMesasge.Restart(*this, ShowFor(message, duration));
}

// The message is taken by value because the sequence can outlive the caller's string.
Sequence InventoryMessageController::ShowFor(std::string message, float duration) {
    scriptTranslator->Show(*itemInfoMessage, message);
    co_await Seconds(duration);
    itemInfoMessage->SetText("");
}

}  // namespace tiptoe
