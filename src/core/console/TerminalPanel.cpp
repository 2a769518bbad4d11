#include "core/console/TerminalPanel.h"

#include "core/gameflow/GameFlow.h"

namespace tiptoe {

void TerminalPanel::Describe(Type<TerminalPanel>& type) {
    type.Field("onOpen", &TerminalPanel::onOpen).Field("onClose", &TerminalPanel::onClose);
    type.Operation("Open", &TerminalPanel::Open).Operation("Close", &TerminalPanel::Close);
}

void TerminalPanel::Open() {
    GameFlow::instance->OpenUIPanel();
    Owner().SetActive(true);
    onOpen.Invoke();
}

void TerminalPanel::Close() {
    if (!Owner().IsActiveSelf()) return;
    Owner().SetActive(false);
    GameFlow::instance->CloseUIPanel();
    onClose.Invoke();
}

}  // namespace tiptoe
