#pragma once

#include "core/saving/SaveData.h"
#include "core/services/ServiceLocator.h"
#include "engine/base/Event.h"
#include "engine/base/List.h"

namespace tiptoe {

class IFileManager;
class SaveableStagelet;

class ISaveSystem : public IService {
public:
    /// Files the holders of every saveable component and writes the file.
    virtual void Save() = 0;
    /// Reloads the game's first scene and then hands its holders what the file has for them.
    virtual void Load() = 0;
    /// Files one component's holders without writing the file.
    virtual void SaveObject(SaveableStagelet& target) = 0;
    virtual void LoadObject(SaveableStagelet& target) = 0;

    /// Once the file is written.
    Event<> OnDataSaved;
    /// Once every record is handed out. Subscribe in `SubscribeForSaving`: each load starts with no subscribers.
    Event<> OnDataLoaded;
};

class SaveSystem final : public ISaveSystem {
public:
    static std::string SaveFilePath();

    void InitDeps() override;
    void Start() override;
    void Save() override;
    void Load() override;
    void SaveObject(SaveableStagelet& target) override;
    void LoadObject(SaveableStagelet& target) override;

private:
    List<SaveableStagelet*> SubscribeAll();
    void HandleSceneReloaded();

    Ref<IFileManager> fileManager;
    /// Gathers records until a load replaces them; none is ever removed.
    SaveDictionary dataDictionary;
};

}  // namespace tiptoe
