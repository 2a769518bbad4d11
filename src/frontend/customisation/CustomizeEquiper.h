#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "frontend/customisation/CustomisationKeys.h"

namespace tiptoe {

class Animator;
class AnimatorController;
class Camera;

/// The pieces of one category on a model, and the key of the one it wears.
struct ClothGroup {
    static void Describe(Type<ClothGroup>& type);

    std::string ItemName;
    List<Ref<Object>> Clothes;
};

/// Dresses a model as the player chose, in the customisation, in the house and in its cutscenes.
class CustomizeEquiper : public Component {
public:
    static void Describe(Type<CustomizeEquiper>& type);

    void OnCreate() override { Dress(false); }
    void OnEnable() override { Equip(); }

    /// Dresses the model afresh, and leaves out what the chosen child's outfit covers.
    void Equip();
    /// Shows or hides the everyday clothes, the face details and the hair for the outfit of the chosen child.
    void Check();

private:
    void Dress(bool hideAll);

    List<ClothGroup> clotheGroup;
    List<Ref<Object>> Clothes, FacialObjects;
    Ref<Object> Hairs;
};

/// The model of the house's cutscenes, which is the boy or the girl as the player chose.
class OnOffGirlBoy : public Component {
public:
    static void Describe(Type<OnOffGirlBoy>& type);

    void OnEnable() override { Check(); }
    /// A choice made while the model is shown, as on the age panel over the main menu, is followed at once.
    void OnUpdate() override {
        if (shownGirl != CustomisationKeys::IsGirl()) Check();
    }

    void Check();
    void SetIt();

private:
    bool shownGirl = false;
    Asset<AnimatorController> AvatarBoy, AvatarGirl;
    Ref<Animator> Animators;
    Ref<Object> Boy, Girl, CameraOfCharacter, MakeChildOfBoyHead, MakeChildOfGirlHead;
};

class OpenGender : public Component {
public:
    static void Describe(Type<OpenGender>& type);
    void OnEnable() override {
        if (Boy) Boy->SetActive(true);
    }

private:
    Ref<Object> Boy, Girl;
};

}  // namespace tiptoe
