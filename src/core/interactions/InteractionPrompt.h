#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class InteractionRaycasterBase;
class Text;
class Translator;

/// What the prompt calls using the interactable beside it. All three are phrases.
class InteractionPrompt : public Component {
public:
    static void Describe(Type<InteractionPrompt>& type);

    void OnCheckContent() override;

    std::string whenClosed, whenOpen;
    /// While it is locked and the player holds what unlocks it.
    std::string whenUnlockable;
};

/// The line under the crosshair that says what using the hovered thing would do.
class PromptLine : public Component {
public:
    static void Describe(Type<PromptLine>& type);

    void OnLateUpdate() override;

private:
    struct Caption {
        void Read(const Node& node, Reader& reader);

        Ref<Text> text;
        /// What it was last told to show.
        std::string phrase;
    };

    void Show(Caption& caption, std::string_view phrase);

    /// The house's hand, or the one of the game on the computer.
    Ref<InteractionRaycasterBase> raycaster;
    Ref<Translator> translator;
    /// Shown while there is something to use.
    Ref<Object> panel;
    /// One of these two is shown, by the kind of controls.
    Ref<Object> keyHint, touchHint;
    Ref<Object> lockIcon;
    /// The verb, and an item's name.
    Caption action, subject;
};

}  // namespace tiptoe
