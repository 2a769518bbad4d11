#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace tiptoe {

struct EventsArrayEventsManager {
    static void Describe(Type<EventsArrayEventsManager>& type);

    std::string nameList;
    EventList events;
};

/// Named event lists, through which the game flow and the characters start the scene's scripting.
class EventMaganger : public Component {
public:
    static void Describe(Type<EventMaganger>& type);

    /// Fires every list of that name, in order. A name that none carries does nothing.
    void StartEvents(std::string_view nameList) const;
    bool HasList(std::string_view nameList) const;

private:
    List<EventsArrayEventsManager> EventsArray;
};

}  // namespace tiptoe
