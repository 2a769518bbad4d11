#include "core/settings/InstanceManagerMirror.h"

#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Environment.h"
#include "engine/scene/Find.h"

namespace tiptoe {

void InstanceManagerMirror::Describe(Type<InstanceManagerMirror>& type) {
    type.Field("isMirror", &InstanceManagerMirror::isMirror);
    type.Operation("InvertIsMirror", &InstanceManagerMirror::InvertIsMirror);
    type.Operation("ToggleIsMirror", &InstanceManagerMirror::ToggleIsMirror);
    type.Operation("LoadIsMirror", &InstanceManagerMirror::LoadIsMirror);
    type.Operation("SaveIsMirror", &InstanceManagerMirror::SaveIsMirror);
}

void InstanceManagerMirror::Unfollow(const Tracked* follower) {
    // The switch may be absent or already gone when a follower is disabled.
    if (Instance) Instance->OnChanged.RemoveAll(follower);
}

void InstanceManagerMirror::OnCreate() {
    // An object that fails to claim the instance stops here, so it neither persists nor loads the
    // mode.
    if (!ClaimInstance(Instance, *this)) return;
    Owner().MakePersistent();
    LoadIsMirror();
}

void InstanceManagerMirror::OnUpdate() {
    // Without this test a duplicate would write its own isMirror over the shared culling state.
    if (Instance.Get() != this) return;
    const bool control = Input::KeyHeld(Key::LeftControl) || Input::KeyHeld(Key::RightControl);
    if (control && Input::KeyDown(Key::I)) InvertIsMirror();
    // Repeated each frame, so a value set elsewhere lasts only until the next update.
    RenderSettings::Current().invertCulling = isMirror;
}

void InstanceManagerMirror::ToggleIsMirror(bool on) {
    RenderSettings::Current().invertCulling = isMirror = on;
    SaveIsMirror();
    OnChanged.Raise();
}

void InstanceManagerMirror::LoadIsMirror() {
    // Only a stored 1 means on. Loading raises no OnChanged; followers get their first value from
    // Follow.
    RenderSettings::Current().invertCulling = isMirror = Prefs::GetInt(IsMirrorKey) == 1;
}

void InstanceManagerMirror::SaveIsMirror() const {
    Prefs::SetInt(IsMirrorKey, isMirror);
    Prefs::Flush();
}

}  // namespace tiptoe
