#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class ChangeValue;
class Dropdown;

/// A developer panel that moves, turns and scales a chosen character with nine value widgets.
class MenuTransform : public Component {
public:
    static void Describe(Type<MenuTransform>& type);

    void OnStart() override;
    void OnNpcSelectionChanged(int index);
    void InitializeValues();

private:
    enum Aspect { Position, Rotation, Scale };

    Vec3 Read(Aspect aspect) const;
    template <Aspect aspect, int axis>
    void Update(float newValue) {
        Change(aspect, axis, newValue);
    }
    /// Calls `visit(widget, aspect, axis)` for each of the nine.
    void ForEachWidget(const auto& visit);
    void Change(Aspect aspect, int axis, float newValue);

    Ref<Dropdown> dropdownNpc;
    List<Ref<Object>> npcTransforms;
    Ref<ChangeValue> changeValuePosX, changeValuePosY, changeValuePosZ;
    Ref<ChangeValue> changeValueRotX, changeValueRotY, changeValueRotZ;
    Ref<ChangeValue> changeValueScaleX, changeValueScaleY, changeValueScaleZ;
    Ref<Object> currentTransform;
};

}  // namespace tiptoe
