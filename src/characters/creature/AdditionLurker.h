#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Explorer;
class Lurker;
class Mom;

/// What the creature does besides hunting the player, once each: it fells the two explorers and scares the mother.
class AdditionLurker : public Component {
public:
    static void Describe(Type<AdditionLurker>& type);

    void OnStart() override;
    void OnUpdate() override;

private:
    bool IsWithin(const Component& other, float distance) const;
    template <class DeadState>
    void AttackOnce(Explorer& victim, bool& hasAttacked);

    Ref<Explorer> vavi, radu;
    Ref<Mom> mom;
    Ref<Lurker> lurker;
    float attackDistance = 5, scareDistance = 25;
    bool hasAttackedVavi = false, hasAttackedRadu = false, hasMomScared = false;
};

}  // namespace tiptoe
