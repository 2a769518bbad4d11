#pragma once

#include "characters/others/Walker.h"
#include "core/services/SceneInstance.h"

namespace tiptoe {

class PhraseGroup;

/// Someone lost in the creature's level, who screams and runs when it comes near.
class Explorer : public Walker {
public:
    static void Describe(Type<Explorer>& type);

    void OnUpdate() override;
    void OnCheckContent() override;

    /// Ignores a state of the class he is in. One without a body takes none.
    void NextState(std::shared_ptr<State> state);
    /// A scream that still sounds is left to finish.
    void Scream();

    virtual void AvoidEnemy() = 0;
    virtual void Observe() = 0;

    Ref<Object> enemyTransform;
    Ref<PhraseGroup> phraseGroup;

private:
    float screamsUntil = 0;
};

class Vavi : public Explorer {
public:
    static void Describe(Type<Vavi>& type) { type.Base<Explorer>(); }
    /// Never null: a scene without him gets one who does nothing.
    static Vavi* Instance();

    void OnCreate() override;
    void AvoidEnemy() override;
    void Observe() override;

private:
    static inline SceneInstance<Vavi> instance;
};

class Radu : public Explorer {
public:
    static void Describe(Type<Radu>& type) { type.Base<Explorer>(); }
    /// Never null: a scene without him gets one who does nothing.
    static Radu* Instance();

    void OnCreate() override;
    void OnCheckContent() override;
    void AvoidEnemy() override;
    void Observe() override;

private:
    static inline SceneInstance<Radu> instance;
};

}  // namespace tiptoe
