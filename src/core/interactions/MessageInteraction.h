#pragma once

#include "core/interactions/InteractionCompanion.h"

namespace tiptoe {

struct InteractionMessage {
    static void Describe(Type<InteractionMessage>& type);

    /// The selected item that this answers; empty for any that no other message names.
    ItemId itemId;
    std::string message;
};

/// Tells the player why a locked thing does not open.
class MessageInteraction : public InteractionCompanion {
public:
    static void Describe(Type<MessageInteraction>& type);

    void OnEnable() override;
    void OnCheckContent() override;

    float messageDuration = 3;
    List<InteractionMessage> messages;

private:
    void OnInteract();
};

}  // namespace tiptoe
