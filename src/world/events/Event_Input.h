#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

struct Event_Input_Data {
    static void Describe(Type<Event_Input_Data>& type);

    /// A button of project.yaml.
    std::string nameMapping;
    bool onceEventButtonDown = false, onceEventButtonUp = false;
    EventList eventButtonDown, eventButtonUp;
    bool invokedEventButtonDown = false, invokedEventButtonUp = false;
};

/// Fires lists when named buttons go down and up.
class Event_Input : public Component {
public:
    static void Describe(Type<Event_Input>& type);

    void OnStart() override { enable = !onlyInEditor || inEditor; }
    void OnUpdate() override;

private:
    List<Event_Input_Data> eventArray;
    bool onlyInEditor = false, inEditor = false, enable = false;
};

}  // namespace tiptoe
