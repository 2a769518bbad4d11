#pragma once

#include "core/saving/SaveableStagelet.h"

namespace tiptoe {

class Text;
class Translator;

/// The line that names an item, or says why something will not open.
class InventoryMessageController : public SaveableStagelet {
public:
    static void Describe(Type<InventoryMessageController>& type);
    /// The latest created.
    static inline Ref<InventoryMessageController> Instance;

    void OnCreate() override { Instance = this; }
    void OnDisable() override;

    /// Shows a phrase, translated, in place of the one before.
    void DisplayMessage(const std::string& message, float duration);

    Ref<Text> itemInfoMessage;
    Ref<Translator> scriptTranslator;

private:
    Sequence ShowFor(std::string message, float duration);

    SequenceSlot _coroutineMesasge;
};

}  // namespace tiptoe
