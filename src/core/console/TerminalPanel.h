#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

/// The panel that shows the console. The player stands still while it is open, and the house goes on.
class TerminalPanel : public Component {
public:
    static void Describe(Type<TerminalPanel>& type);

    void Open();
    /// Nothing when it is closed already, so that every catch may call it.
    void Close();

private:
    EventList onOpen, onClose;
};

}  // namespace tiptoe
