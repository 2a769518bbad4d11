/*
 * Picks one of several prepared placements and leaves only that one active, either the first for a
 * fixed game or a random one. The house's layout is chosen shortly after the start and passed to
 * the hints, while single items choose their spot at once.
 */
#include "world/props/RandomSpawn.h"

#include "core/interactions/TaskGuide.h"
#include "engine/math/Random.h"
#include "engine/platform/Prefs.h"

namespace tiptoe {
namespace {

constexpr float kChoiceDelay = 0.1f;

}  // namespace

void VariationSpawn::Describe(Type<VariationSpawn>& type) { type.Field("variation", &VariationSpawn::variation); }

void RandomSpawn::Describe(Type<RandomSpawn>& type) {
    using T = RandomSpawn;
    type.Field("hintManager", &T::hintManager).Field("variationsSpawn", &T::variationsSpawn);
    type.Field("EasyModeHint", &T::EasyModeHint).Operation("Randomize", &T::Randomize);
}

// Runs by the name registered in Describe.
void RandomSpawn::OnStart() { CallLater("Randomize", kChoiceDelay); }

void RandomSpawn::Randomize() {
    // All go off first, so whichever were left active in the scene, one remains.
    for (const Ref<VariationSpawn>& layout : variationsSpawn) layout->Owner().SetActive(false);
    const bool isFixed = Prefs::GetInt("Difficulty") == 0 || (EasyModeHint && EasyModeHint->I_am_not_required);
    // The list must hold at least one layout, even for the fixed choice.
    VariationSpawn& chosen = *variationsSpawn[isFixed ? 0 : Random::Range(0, static_cast<int>(variationsSpawn.size()))];
    chosen.Owner().SetActive(true);
    if (hintManager) hintManager->FollowLayout(chosen.variation);
}

void LocalRandomSpawn::Describe(Type<LocalRandomSpawn>& type) { type.Field("items", &LocalRandomSpawn::items); }

void LocalRandomSpawn::OnStart() {
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());
    const int chosen = TaskGuide::Active() ? 0 : Random::Range(0, count);
    // The same pass shows the chosen spot and hides the others.
    for (int i = 0; i < count; ++i) items[i]->SetActive(i == chosen);
}

}  // namespace tiptoe
