#pragma once

#include "core/player/FP_Foots.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Dad;
class Interactable;
class Parent;

/// Makes a little noise when the player works the interactable beside it.
class LittleNoiseEmitter : public Component {
public:
    static void Describe(Type<LittleNoiseEmitter>& type);

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void MadeLittleNoise() = 0;

    Ref<Interactable> interactable;

private:
    bool subscribeToOpeningStart = false, subscribeToOpeningEnd = false, subscribeToClosingStart = false,
         subscribeToClosingEnd = false;
};

/// Either parent hears it who is in the player's room.
class DadMadeLittleNoise : public LittleNoiseEmitter {
public:
    static void Describe(Type<DadMadeLittleNoise>& type) { type.Base<LittleNoiseEmitter>(); }

private:
    void MadeLittleNoise() override;
};

/// Heard by room, by distance or by both, also through walls, and perhaps once more after a while.
class MadeLittleNoisePlace : public LittleNoiseEmitter {
public:
    enum class MadeNoiseFor { Mom, Dad, Both };
    enum class Consider { Place, Distance, Both, Either };

    static void Describe(Type<MadeLittleNoisePlace>& type);

private:
    void MadeLittleNoise() override;
    void CheckCondition();
    void MadeNoiseAt(Parent* parent) const;

    MadeNoiseFor madeNoiseFor = MadeNoiseFor::Both;
    Consider consider = Consider::Both;
    float distanceNoise = 0, delayDoubleNoise = 0;
};

/// A big noise for the father, if he is near enough.
class MadeBigNoise : public Component {
public:
    static void Describe(Type<MadeBigNoise>& type);
    void StartBigNoise();

private:
    Ref<Dad> dad;
    std::string nameNoise;
    float triggerDistance = 5;
};

/// Lets both parents hear a noise made in the player's room.
void TellParentsOfLittleNoise();

/// The child's feet in the house: the parents hear the steps that he takes upright off a rug.
class FP_Foots final : public FP_FootsBase {
public:
    static void Describe(Type<FP_Foots>& type) { type.Base<FP_FootsBase>(); }

protected:
    void OnStep() override;
};

}  // namespace tiptoe
