/*
 * Runs saving and loading for the saveable components of the scene. A save files their holders in
 * one dictionary and writes it out; a load first reloads the scene and continues in
 * HandleSceneReloaded once that is done. The file manager is fetched in InitDeps, which must run
 * before either.
 */
#include "core/saving/SaveSystem.h"

#include "core/saving/FileManagers.h"
#include "core/saving/SaveWalk.h"
#include "core/saving/SaveableStagelet.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"

namespace tiptoe {

std::string SaveSystem::SaveFilePath() { return DataFolder::Path().string() + "/SomeData/d.snap"; }

void SaveSystem::InitDeps() { fileManager = ServiceLocator::Get<IFileManager>(); }

void SaveSystem::Start() { SubscribeAll(); }

void SaveSystem::Save() {
    // Records from earlier saves stay in the dictionary, so components that are no longer found
    // keep theirs in the file.
    for (SaveableStagelet* target : FindAll<SaveableStagelet>(true)) SaveObject(*target);
    if (fileManager->SaveFile(SaveFilePath(), dataDictionary)) OnDataSaved.Raise();
}

void SaveSystem::Load() {
    // Asked twice before the scene is back, it still loads once.
    Scenes::OnLoaded().RemoveAll(this);
    Scenes::OnLoaded().Add(this, &SaveSystem::HandleSceneReloaded);
    Scenes::Load(Scenes::Names().at(0));
}

void SaveSystem::SaveObject(SaveableStagelet& target) { SaveWalk::Save(target, dataDictionary); }

void SaveSystem::LoadObject(SaveableStagelet& target) {
    SaveWalk::Load(target, dataDictionary);
    target.OnObjectLoaded();
}

List<SaveableStagelet*> SaveSystem::SubscribeAll() {
    const List<SaveableStagelet*> targets = FindAll<SaveableStagelet>(true);
    for (SaveableStagelet* target : targets) target->SubscribeForSaving(*this);
    return targets;
}

// The order matters: old subscribers go before SubscribeAll lets the new scene's components add
// theirs, and OnDataLoaded is raised after the records are handed out.
void SaveSystem::HandleSceneReloaded() {
    // Makes the handler run once per Load, not at later scene changes.
    Scenes::OnLoaded().RemoveAll(this);
    OnDataLoaded.Clear();
    const List<SaveableStagelet*> targets = SubscribeAll();
    // A missing or refused file gives an empty dictionary, so records gathered before the load are
    // dropped in either case.
    dataDictionary = fileManager->LoadFile(SaveFilePath()).value_or(SaveDictionary());
    for (SaveableStagelet* target : targets) target->Guarded("loading", [&] { LoadObject(*target); });
    OnDataLoaded.Raise();
}

}  // namespace tiptoe
