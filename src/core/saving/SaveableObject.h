#pragma once

#include "core/saving/SaveableStagelet.h"

namespace tiptoe {

/// Saves where its object is, and whether it is switched on, has a parent or was destroyed.
class SaveableObject : public SaveableStagelet {
public:
    static void Describe(Type<SaveableObject>& type);

    const std::string& ObjectGuid() const { return saveableParameters.Guid; }

    void SubscribeForSaving(ISaveSystem& saveSystem) override;
    void OnObjectLoaded() override;
    void OnDestroy() override;

private:
    void SubscribeSaving();
    /// Other components may have moved the object while they loaded.
    void HandleLevelLoaded();
    void PlaceAt(Vec3 position);

    SaveableParameters saveableParameters;
};

}  // namespace tiptoe
