/*
 * Measures distances on every update and sets off three reactions, two attacks and a scare. Each
 * has its own flag, which nothing here clears, so none repeats during the component's life.
 */
#include "characters/creature/AdditionLurker.h"

#include "characters/creature/Lurker.h"
#include "characters/mom/Mom.h"
#include "characters/others/ExplorerStates.h"

namespace tiptoe {

void AdditionLurker::Describe(Type<AdditionLurker>& type) {
    using T = AdditionLurker;
    type.Field("lurker", &T::lurker)
        .Field("attackDistance", &T::attackDistance)
        .Field("scareDistance", &T::scareDistance);
}

void AdditionLurker::OnStart() {
    vavi = Vavi::Instance();
    radu = Radu::Instance();
    mom = Mom::Instance();
}

bool AdditionLurker::IsWithin(const Component& other, float distance) const {
    return Distance(Owner().Position(), other.Owner().Position()) <= distance;
}

// The caller picks the dead state and passes the matching flag by reference, so one victim's
// attack never blocks the other's.
template <class DeadState>
void AdditionLurker::AttackOnce(Explorer& victim, bool& hasAttacked) {
    if (hasAttacked || !IsWithin(victim, attackDistance)) return;
    lurker->Attack(victim.Owner());
    victim.NextState(std::make_shared<DeadState>());
    hasAttacked = true;
}

void AdditionLurker::OnUpdate() {
    AttackOnce<VaviDeadState>(*vavi, hasAttackedVavi);
    AttackOnce<RaduDeadState>(*radu, hasAttackedRadu);
    // Mom may be absent. This early return skips only the scare, so it has to stay behind the
    // attacks.
    if (hasMomScared || !mom || !IsWithin(*mom, scareDistance)) return;
    mom->IsScared();
    hasMomScared = true;
}

}  // namespace tiptoe
