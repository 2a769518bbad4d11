/*
 * Puts the player's stored choices onto the character models. CustomizeEquiper shows one piece of
 * each clothing group, then lets the outfit of the boy or girl decide whether clothes, face
 * details and hair stay visible. OnOffGirlBoy swaps two models and moves one camera to the head of
 * the shown one, on enabling and again when the stored choice changes. The code here only reads
 * the choices, through CustomisationKeys and Prefs.
 */
#include "frontend/customisation/CustomizeEquiper.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "frontend/customisation/CustomisationKeys.h"

namespace tiptoe {
namespace {

constexpr Vec3 kCameraOnHead{0, 0.107f, 0};

struct Look {
    bool clothes, face, hair;
};
/// By outfit: whether it leaves the everyday clothes, the face details and the hair showing.
constexpr Look kOutfitLooks[] = {
    {true, true, true},    {false, true, false},  {false, true, true},
    {false, false, false}, {false, false, false}, {false, false, true},
};

void ShowAll(const List<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(shown);
    }
}

}  // namespace

void ClothGroup::Describe(Type<ClothGroup>& type) {
    type.Field("ItemName", &ClothGroup::ItemName).Field("Clothes", &ClothGroup::Clothes);
}

void CustomizeEquiper::Describe(Type<CustomizeEquiper>& type) {
    using T = CustomizeEquiper;
    type.Field("clotheGroup", &T::clotheGroup).Field("Clothes", &T::Clothes);
    type.Field("FacialObjects", &T::FacialObjects).Field("Hairs", &T::Hairs);
    type.Operation("Equip", &T::Equip).Operation("Check", &T::Check);
}

// Both modes end with one piece shown per group; without `hideAll`, pieces that are already off
// are not switched off again.
void CustomizeEquiper::Dress(bool hideAll) {
    for (const ClothGroup& group : clotheGroup) {
        if (group.Clothes.empty()) continue;
        // The result is used as an index without another check, so it must lie within the list.
        // Empty groups are skipped above because no index would fit them.
        const int worn = CustomisationKeys::StoredIndex(group.ItemName, group.Clothes.Count());
        for (const Ref<Object>& piece : group.Clothes) {
            if (piece && (hideAll || piece->IsActiveSelf())) piece->SetActive(false);
        }
        if (group.Clothes[worn]) group.Clothes[worn]->SetActive(true);
    }
}

void CustomizeEquiper::Equip() {
    // Dress goes first: it switches worn pieces on, and run after Check it could bring back an
    // object that the outfit hides.
    Dress(true);
    Check();
}

void CustomizeEquiper::Check() {
    const std::string_view key = CustomisationKeys::IsGirl() ? "outfitfemalecloth" : "outfitmalecloth";
    const auto group = std::ranges::find(clotheGroup, key, &ClothGroup::ItemName);
    // A model without a group for this outfit key keeps what Dress has shown.
    if (group == clotheGroup.end()) return;
    const int outfit = Prefs::GetInt(key);
    if (outfit < 0 || outfit >= static_cast<int>(std::size(kOutfitLooks))) return;
    // The stored number picks the row: outfit 2 gives {false, true, true}, so the clothes go while
    // face and hair stay. Numbers outside the table have already returned.
    const Look& look = kOutfitLooks[outfit];
    ShowAll(Clothes, look.clothes);
    ShowAll(FacialObjects, look.face);
    if (Hairs) Hairs->SetActive(look.hair);
}

void OnOffGirlBoy::Describe(Type<OnOffGirlBoy>& type) {
    using T = OnOffGirlBoy;
    type.Field("AvatarBoy", &T::AvatarBoy).Field("AvatarGirl", &T::AvatarGirl).Field("Animators", &T::Animators);
    type.Field("Boy", &T::Boy).Field("Girl", &T::Girl).Field("CameraOfCharacter", &T::CameraOfCharacter);
    type.Field("MakeChildOfBoyHead", &T::MakeChildOfBoyHead).Field("MakeChildOfGirlHead", &T::MakeChildOfGirlHead);
    type.Operation("Check", &T::Check).Operation("SetIt", &T::SetIt);
}

void OnOffGirlBoy::Check() {
    const bool girl = CustomisationKeys::IsGirl();
    // Recorded before anything else, so that OnUpdate sees no difference next time and does not
    // call Check every frame.
    shownGirl = girl;
    const Ref<Object>& shown = girl ? Girl : Boy;
    const Ref<Object>& hidden = girl ? Boy : Girl;
    // Off here and on again in the last step, so the camera and the animator controller change
    // while the shown model is off.
    if (shown) shown->SetActive(false);
    if (CameraOfCharacter) {
        if (Object* head = (girl ? MakeChildOfGirlHead : MakeChildOfBoyHead).Get()) {
            CameraOfCharacter->SetParent(head, false);
            CameraOfCharacter->SetLocalPosition(kCameraOnHead);
            CameraOfCharacter->SetLocalRotation(Quat(1, 0, 0, 0));
        }
    }
    if (hidden) hidden->SetActive(false);
    if (Animators && (girl ? AvatarGirl : AvatarBoy)) Animators->SetController(girl ? AvatarGirl : AvatarBoy);
    if (shown) shown->SetActive(true);
}

void OnOffGirlBoy::SetIt() {
    if (!CameraOfCharacter) return;
    Camera* camera = CameraOfCharacter->Get<Camera>();
    if (camera) camera->SetEnabled(true);
    Log::Info("<color=orange>{}</color>", CameraOfCharacter->IsActive() ? "True" : "False");
    Log::Info("<color=megenta>{}</color>", camera && camera->IsEnabled() ? "True" : "False");
    Log::Info("<color=red>{}</color>", CameraOfCharacter->Parent() ? CameraOfCharacter->Parent()->Name() : "");
}

void OpenGender::Describe(Type<OpenGender>& type) {
    type.Field("Boy", &OpenGender::Boy).Field("Girl", &OpenGender::Girl);
}

}  // namespace tiptoe
