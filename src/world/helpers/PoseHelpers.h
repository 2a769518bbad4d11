#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

/// Puts its object into a fixed pose in the world, on demand.
class Set_Transform : public Component {
public:
    static void Describe(Type<Set_Transform>& type);

    void SetTransform();

private:
    Vec3 setPosition, setRotation, setScale{1};
};

/// The same, relative to the parent.
class Set_Transform_Local : public Component {
public:
    static void Describe(Type<Set_Transform_Local>& type);

    void SetTransform();

private:
    Vec3 setLocalPosition, setLocalRotation, setScale{1};
};

/// The same for a widget, whose anchored position is its object's local one.
class Set_RectTransform_Local : public Component {
public:
    static void Describe(Type<Set_RectTransform_Local>& type);

    void SetRectTransform();

private:
    Vec2 setAnchoredPosition;
    Vec3 setLocalRotation, setScale{1};
};

class SetNewScale : public Component {
public:
    static void Describe(Type<SetNewScale>& type);

    void SetScale() { Owner().SetLocalScale(setScale); }

private:
    Vec3 setScale{1};
};

/// Gives its object a rotation drawn for each chosen axis.
class RandomRotate : public Component {
public:
    static void Describe(Type<RandomRotate>& type);

    void RandomlyRotate();

private:
    float minXRotation = 0, minYRotation = 0, minZRotation = 0;
    float maxXRotation = 360, maxYRotation = 360, maxZRotation = 360;
    bool rotateAroundX = true, rotateAroundY = true, rotateAroundZ = true;
};

/// Remembers two places for its object.
class ChangePosition : public Component {
public:
    static void Describe(Type<ChangePosition>& type);

    void SaveDefaultPosition() { defaultPosition = Owner().Position(); }
    void SaveNewPosition() { newPosition = Owner().Position(); }
    void LoadDefaultPosition() { Owner().SetPosition(defaultPosition); }
    void LoadNewPosition() { Owner().SetPosition(newPosition); }

private:
    Vec3 defaultPosition, newPosition;
};

/// Passes each operation of ChangePosition on to a list of them.
class ManagerChangePosition : public Component {
public:
    static void Describe(Type<ManagerChangePosition>& type);

    void FindAllBoxes();
    void SaveDefaultPosition() { ForAll(&ChangePosition::SaveDefaultPosition); }
    void SaveNewPosition() { ForAll(&ChangePosition::SaveNewPosition); }
    void LoadDefaultPosition() { ForAll(&ChangePosition::LoadDefaultPosition); }
    void LoadNewPosition() { ForAll(&ChangePosition::LoadNewPosition); }

private:
    void ForAll(void (ChangePosition::*operation)());

    List<Ref<ChangePosition>> _scriptChangePosition;
};

/// Moves a character with a controller to one of some spawn points.
class RespawnTo : public Component {
public:
    static void Describe(Type<RespawnTo>& type);

    void SpawnTo(int index);
    void SpawnToRandom();
    void SetPosition();

private:
    List<Ref<Object>> spawnPoints;
    Vec3 spawnPosition;
};

}  // namespace tiptoe
