#include "core/console/TerminalPanel.h"

#include "core/gameflow/GameManager.h"

namespace tiptoe {

void TerminalPanel::Describe(Type<TerminalPanel>& type) {
    type.Field("onOpen", &TerminalPanel::onOpen).Field("onClose", &TerminalPanel::onClose);
    type.Operation("Open", &TerminalPanel::Open).Operation("Close", &TerminalPanel::Close);
}

void TerminalPanel::Open() {
    GameManager::instance->OpenUIPanel();
    Owner().SetActive(true);
    onOpen.Invoke();
}

void TerminalPanel::Close() {
    if (!Owner().IsActiveSelf()) return;
    Owner().SetActive(false);
    GameManager::instance->CloseUIPanel();
    onClose.Invoke();
}

}  // namespace tiptoe
