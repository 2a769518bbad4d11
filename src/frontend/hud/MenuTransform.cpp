/*
 * Ties number widgets to the position, rotation and scale of the object picked in a dropdown. A
 * pick stores the object in currentTransform, and InitializeValues copies its numbers into the
 * widgets. An edit travels the other way through Change, which reads the whole vector, replaces
 * one axis and writes it back. Both directions rely on ForEachWidget to say which aspect and axis
 * a widget stands for.
 */
#include "frontend/hud/MenuTransform.h"

#include "core/settings/ChangeValue.h"
#include "engine/ui/controls/Dropdown.h"

namespace tiptoe {

void MenuTransform::Describe(Type<MenuTransform>& type) {
    using T = MenuTransform;
    type.Field("dropdownNpc", &T::dropdownNpc).Field("npcTransforms", &T::npcTransforms);
    // Update is a template so that an operation which receives just a float still knows its aspect
    // and axis.
    type.Field("changeValuePosX", &T::changeValuePosX).Operation("UpdatePositionX", &T::Update<Position, 0>);
    type.Field("changeValuePosY", &T::changeValuePosY).Operation("UpdatePositionY", &T::Update<Position, 1>);
    type.Field("changeValuePosZ", &T::changeValuePosZ).Operation("UpdatePositionZ", &T::Update<Position, 2>);
    type.Field("changeValueRotX", &T::changeValueRotX).Operation("UpdateRotationX", &T::Update<Rotation, 0>);
    type.Field("changeValueRotY", &T::changeValueRotY).Operation("UpdateRotationY", &T::Update<Rotation, 1>);
    type.Field("changeValueRotZ", &T::changeValueRotZ).Operation("UpdateRotationZ", &T::Update<Rotation, 2>);
    type.Field("changeValueScaleX", &T::changeValueScaleX).Operation("UpdateScaleX", &T::Update<Scale, 0>);
    type.Field("changeValueScaleY", &T::changeValueScaleY).Operation("UpdateScaleY", &T::Update<Scale, 1>);
    type.Field("changeValueScaleZ", &T::changeValueScaleZ).Operation("UpdateScaleZ", &T::Update<Scale, 2>);
    type.Operation("OnNpcSelectionChanged", &T::OnNpcSelectionChanged)
        .Operation("InitializeValues", &T::InitializeValues);
}

void MenuTransform::ForEachWidget(const auto& visit) {
    // The order carries the meaning: three widgets for each Aspect, in the order of the enum, and
    // x, y, z within it. Index 5, changeValueRotZ, gives 5 / 3 = 1, Rotation, and 5 % 3 = 2, the z
    // axis.
    const Ref<ChangeValue> widgets[] = {changeValuePosX,   changeValuePosY,   changeValuePosZ,
                                        changeValueRotX,   changeValueRotY,   changeValueRotZ,
                                        changeValueScaleX, changeValueScaleY, changeValueScaleZ};
    for (int i = 0; i < std::ssize(widgets); ++i) visit(*widgets[i], static_cast<Aspect>(i / 3), i % 3);
}

void MenuTransform::OnStart() {
    ForEachWidget([this](ChangeValue& widget, Aspect aspect, int axis) {
        // Aspect and axis are captured by value, because the listener outlives the visit that
        // supplied them.
        widget.OnValueChanged.Add(this, [=, this](float value) { Change(aspect, axis, value); });
    });
    dropdownNpc->onValueChanged.Add(this, &MenuTransform::OnNpcSelectionChanged);
    // Loads the object the dropdown already shows, so the widgets do not wait for a first pick.
    OnNpcSelectionChanged(dropdownNpc->Value());
}

void MenuTransform::OnNpcSelectionChanged(int index) {
    // An index without an object leaves the earlier selection and its numbers in place.
    if (!npcTransforms.HasIndex(index)) return;
    currentTransform = npcTransforms[index];
    InitializeValues();
}

void MenuTransform::InitializeValues() {
    if (!currentTransform) return;
    ForEachWidget([this](ChangeValue& widget, Aspect aspect, int axis) {
        widget.currentValue = Read(aspect)[axis];
        widget.UpdateUI();
    });
}

Vec3 MenuTransform::Read(Aspect aspect) const {
    if (aspect == Position) return currentTransform->Position();
    return aspect == Rotation ? currentTransform->WorldEuler() : currentTransform->LocalScale();
}

void MenuTransform::Change(Aspect aspect, int axis, float newValue) {
    if (!currentTransform) return;
    Vec3 values = Read(aspect);
    values[axis] = newValue;
    if (aspect == Position) currentTransform->SetPosition(values);
    if (aspect == Rotation) currentTransform->SetWorldEuler(values);
    if (aspect == Scale) currentTransform->SetLocalScale(values);
}

}  // namespace tiptoe
