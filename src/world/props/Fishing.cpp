#include "world/props/Fishing.h"

#include "characters/others/AI_Fish.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

namespace tiptoe {

void FishController::Describe(Type<FishController>& type) {
    type.Operation("SetAmountOfActiveFish", &FishController::SetAmountOfActiveFish);
}

void FishController::OnStart() {
    for (AI_Fish* fish : Owner().GetAllInChildren<AI_Fish>()) fishList.push_back(fish);
}

void FishController::SetAmountOfActiveFish(int amount) {
    for (const Ref<AI_Fish>& fish : fishList) fish->Owner().SetActive(amount-- > 0);
}

void ScaryFish::OnTriggerEnter(Collider& other) {
    if (!other.Owner().HasTag("Fish")) return;
    if (auto* fish = other.Owner().Get<AI_Fish>()) fish->Flee();
}

void FishingController::Describe(Type<FishingController>& type) {
    using T = FishingController;
    type.Field("animator", &T::animator).Operation("Cast", &T::Cast).Operation("PullOut", &T::PullOut);
}

void FishingController::Trigger(std::string_view name) {
    if (!animator) return Log::Warning("Animator не найден на данном объекте.");
    animator->SetTrigger(name);
}

}  // namespace tiptoe
