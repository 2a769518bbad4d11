#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class TaskGuide;

/// The root of one layout of the house's items.
class VariationSpawn : public Component {
public:
    enum class Variations { VarA, VarB, VarC, VarD, VarE };

    static void Describe(Type<VariationSpawn>& type);

    Variations variation = Variations::VarA;
};

/// Whatever must know the layout of this game, such as the hints that describe it.
class LayoutFollower : public Component {
public:
    virtual void FollowLayout(VariationSpawn::Variations variation) = 0;
};

/// Chooses this game's layout: the first in Practice or with the guide switched off, else any.
class RandomSpawn : public Component {
public:
    static void Describe(Type<RandomSpawn>& type);

    void OnStart() override;

private:
    void Randomize();

    /// Told which layout its hints must describe.
    Ref<LayoutFollower> hintManager;
    List<Ref<VariationSpawn>> variationsSpawn;
    Ref<TaskGuide> EasyModeHint;
};

/// Chooses one of an item's spots: the first under the Practice guide, else any.
class LocalRandomSpawn : public Component {
public:
    static void Describe(Type<LocalRandomSpawn>& type);

    void OnStart() override;

private:
    List<Ref<Object>> items;
};

}  // namespace tiptoe
