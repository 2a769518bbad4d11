#pragma once

#include "core/saving/Saveable.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class ISaveSystem;

/// Base of every component whose described holders are saved.
class SaveableStagelet : public Component {
public:
    static void Describe(Type<SaveableStagelet>& type);

    /// After its holders have been loaded.
    virtual void OnObjectLoaded() {}
    /// When the save service starts, and again before each load hands out its records.
    virtual void SubscribeForSaving(ISaveSystem&) {}

private:
    /// Content's `guidsFromPlace: true`, which spares a prefab a Guid for each holder of each copy: names the holders
    /// after the place where the object stands in the scene's tree.
    void SetGuidsFromPlace(bool on);

    bool guidsFromPlace = false;
};

}  // namespace tiptoe
