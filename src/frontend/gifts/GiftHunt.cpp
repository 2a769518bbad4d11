/*
 * Runs the gift hunt from a pick-up to its reward. GiftAdder passes an uncollected gift to the one
 * GiftCounter, which stores the new count and then raises its events. GiftAnimationHandler answers
 * with the label, a clip and a delayed display, while GiftCompletionHandler changes a figure's
 * material and stores that choice. Listeners subscribe on enabling and unsubscribe on disabling,
 * so a disabled one misses the gifts found meanwhile.
 */
#include "frontend/gifts/GiftHunt.h"

#include "core/gameflow/FP_Mode.h"
#include "core/player/TouchFeeds.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"

namespace tiptoe {
namespace {

/// The label counts to this, whatever the counter's total.
constexpr int kShownTotal = 25;
// Seconds between the last gift and the completion display.
constexpr float kCompletionDisplayDelay = 1.5f;

// PerRun is asked by type, so each event needs a type of its own even though both are empty.
struct GiftAddedEvent : Event<int> {};
struct AllGiftsCollectedEvent : Event<> {};

}  // namespace

void GiftCounter::Describe(Type<GiftCounter>& type) {
    using T = GiftCounter;
    type.Field("GiftCountKey", &T::GiftCountKey).Field("totalGifts", &T::totalGifts).Field("giftCount", &T::giftCount);
    type.Operation("AddGift", &T::AddGift);
}

Event<int>& GiftCounter::OnGiftAdded() { return PerRun<GiftAddedEvent>(); }

Event<>& GiftCounter::OnAllGiftsCollected() { return PerRun<AllGiftsCollectedEvent>(); }

void GiftCounter::OnCreate() {
    // A counter that fails to claim the instance stops here: it is neither made persistent nor
    // given the stored count.
    if (!ClaimInstance(Instance, *this)) return;
    Owner().MakePersistent();
    // The stored count replaces whatever the scene set. No event is raised for it, so listeners
    // hear only of gifts found from now on.
    giftCount = Prefs::GetInt(CountKey);
}

void GiftCounter::AddGift() {
    // Stored and flushed before the events, so a handler that reads the count finds the new one.
    // With a total of 25, gift 24 raises only the first event, and gift 25 raises both.
    Prefs::SetInt(CountKey, ++giftCount);
    Prefs::Flush();
    OnGiftAdded().Raise(giftCount);
    if (AllCollected()) OnAllGiftsCollected().Raise();
}

void GiftAdder::Describe(Type<GiftAdder>& type) {
    type.Field("giftId", &GiftAdder::giftId);
    type.Property("isCollected", &GiftAdder::IsGiftCollected);
    type.Operation("AddGift", &GiftAdder::AddGift);
}

// Id 7 gives "Gift7". Ids must differ between gifts, since two gifts with the same id share one
// flag and only the first would count.
std::string GiftAdder::Key(int giftId) { return fmt::format("Gift{}", giftId); }

void GiftAdder::OnStart() {
    if (IsGiftCollected()) Owner().SetActive(false);
}

void GiftAdder::AddGift() {
    // A gift counts once, however often its pick-up fires.
    if (!GiftCounter::Instance || IsGiftCollected()) return;
    // The counter raises its events inside this call, so listeners run while this gift's own flag
    // is still unset.
    GiftCounter::Instance->AddGift();
    MarkGiftAsCollected();
}

bool GiftAdder::IsGiftCollected() const { return Prefs::GetInt(Key(giftId)) == 1; }

void GiftAdder::MarkGiftAsCollected() const {
    Prefs::SetInt(Key(giftId), 1);
    Prefs::Flush();
}

void GiftAnimationHandler::Describe(Type<GiftAnimationHandler>& type) {
    using T = GiftAnimationHandler;
    type.Field("animationComponent", &T::animationComponent).Field("defaultAnimation", &T::defaultAnimation);
    type.Field("completeEvent", &T::completeEvent).Field("countLabel", &T::countLabel);
    type.Operation("HandleGiftAdded", &T::HandleGiftAdded)
        .Operation("HandleAllGiftsCollected", &T::HandleAllGiftsCollected);
    type.Operation("ShowCompleteEvent", &T::ShowCompleteEvent);
}

void GiftAnimationHandler::OnEnable() {
    GiftCounter::OnGiftAdded().Add(this, &GiftAnimationHandler::HandleGiftAdded);
    GiftCounter::OnAllGiftsCollected().Add(this, &GiftAnimationHandler::HandleAllGiftsCollected);
}

void GiftAnimationHandler::OnDisable() {
    GiftCounter::OnGiftAdded().RemoveAll(this);
    GiftCounter::OnAllGiftsCollected().RemoveAll(this);
}

void GiftAnimationHandler::HandleGiftAdded(int count) {
    if (countLabel) countLabel->SetText(fmt::format("{}/{}", count, kShownTotal));
    PlayAnimation(defaultAnimation);
}

void GiftAnimationHandler::PlayAnimation(const Asset<Clip>& clip) {
    if (animationComponent && clip) animationComponent->PlayAsDefault(clip);
}

void GiftAnimationHandler::HandleAllGiftsCollected() {
    // The name is the one Describe registers for the operation, so the two have to change
    // together.
    CallLater("ShowCompleteEvent", kCompletionDisplayDelay);
    Log::Info("All gifts have been collected!");
}

void GiftAnimationHandler::ShowCompleteEvent() {
    if (completeEvent) completeEvent->SetActive(true);
}

void GiftCompletionHandler::Describe(Type<GiftCompletionHandler>& type) {
    using T = GiftCompletionHandler;
    type.Field("skinnedMeshRenderers", &T::skinnedMeshRenderers);
    type.Field("defaultMaterial", &T::defaultMaterial).Field("completedMaterial", &T::completedMaterial);
    type.Field("playerPrefKey", &T::playerPrefKey).Field("isDefaultMaterial", &T::isDefaultMaterial);
    type.Field("allGiftsCollected", &T::allGiftsCollected);
    type.Operation("ToggleMaterial", &T::ToggleMaterial).Operation("LoadMaterialState", &T::LoadMaterialState);
    type.Operation("SaveMaterialState", &T::SaveMaterialState);
}

void GiftCompletionHandler::OnEnable() {
    GiftCounter::OnGiftAdded().Add(this, &GiftCompletionHandler::HandleGiftAdded);
    GiftCounter::OnAllGiftsCollected().Add(this, &GiftCompletionHandler::HandleAllGiftsCollected);
}

void GiftCompletionHandler::OnDisable() {
    GiftCounter::OnGiftAdded().RemoveAll(this);
    GiftCounter::OnAllGiftsCollected().RemoveAll(this);
}

// A stored choice wins over the count: 0 means the default material, any other number the
// completed one. Without a stored choice the counter decides, so GiftCounter::Instance must be set
// by then.
void GiftCompletionHandler::LoadMaterialState() {
    if (Prefs::Has(playerPrefKey)) {
        isDefaultMaterial = Prefs::GetInt(playerPrefKey) == 0;
        ShowChosen();
        Log::Info("Material state loaded: {}", ChosenName());
        return;
    }
    allGiftsCollected = GiftCounter::Instance->AllCollected();
    isDefaultMaterial = !allGiftsCollected;
    ShowChosen();
    // Nothing is stored in this case. The key stays absent, and the next load asks the counter
    // again instead of finding a fixed default.
    if (!allGiftsCollected) {
        Log::Info("No saved material state. Default material applied.");
        return;
    }
    SaveMaterialState();
    Log::Info("No saved material state, but all gifts collected. Completed material applied.");
}

void GiftCompletionHandler::HandleGiftAdded(int count) {
    // The last gift arrives twice, since the counter raises OnGiftAdded and then
    // OnAllGiftsCollected. With a total of 25, count 25 passes here first, and the second event
    // repeats the switch with the same result.
    if (!allGiftsCollected && count >= GiftCounter::Instance->totalGifts) HandleAllGiftsCollected();
}

void GiftCompletionHandler::HandleAllGiftsCollected() {
    allGiftsCollected = true;
    Log::Info("All gifts collected! Switching to completed material.");
    isDefaultMaterial = false;
    ShowChosen();
    SaveMaterialState();
}

void GiftCompletionHandler::SetMaterial(const Asset<Material>& material) {
    // With no renderers or no material the figure keeps its look, but callers go on and may still
    // store the choice.
    if (skinnedMeshRenderers.empty() || !material) {
        Log::Warning("SkinnedMeshRenderers or Material is not assigned!");
        return;
    }
    for (const Ref<Renderer>& renderer : skinnedMeshRenderers)
        if (renderer) renderer->SetMaterial(material);
}

void GiftCompletionHandler::SaveMaterialState() {
    Prefs::SetInt(playerPrefKey, isDefaultMaterial ? 0 : 1);
    Prefs::Flush();
    Log::Info("Material state saved: {}", ChosenName());
}

void GiftCompletionHandler::ToggleMaterial() {
    // Asks the counter and not `allGiftsCollected`, which LoadMaterialState leaves untouched when
    // it finds a stored choice.
    if (!GiftCounter::Instance->AllCollected()) {
        Log::Info("Cannot toggle materials until all gifts are collected!");
        return;
    }
    isDefaultMaterial = !isDefaultMaterial;
    ShowChosen();
    // Stored at every toggle, so the next load shows the material chosen last: switching from
    // default to completed writes 1.
    SaveMaterialState();
    Log::Info("Material toggled to: {}", ChosenName());
}

void GiftController::Describe(Type<GiftController>& type) {
    type.Operation("HandleCheatModeToggle", &GiftController::HandleCheatModeToggle);
}

void GiftController::OnEnable() { FP_Mode::OnCheatModeToggled().Add(this, &GiftController::HandleCheatModeToggle); }

void GiftController::OnDisable() { FP_Mode::OnCheatModeToggled().RemoveAll(this); }

void GiftController::HandleCheatModeToggle(bool on) {
    // Only switching cheat mode on has an effect; switching it off does not bring the gifts back.
    if (on) Owner().SetActive(false);
}

void MaterialToggleHandler::Describe(Type<MaterialToggleHandler>& type) {
    type.Field("giftCompletionHandler", &MaterialToggleHandler::giftCompletionHandler);
}

void MaterialToggleHandler::OnColliderPressed(const PointerEvent& event) {
    // On a phone the look area lies under every finger; it is the view itself, not a widget in the way.
    if (event.over && !event.over->Get<TouchLookArea>()) {
        Log::Info("Click ignored because it is over UI.");
        return;
    }
    // The figure may be pressed at any time, because ToggleMaterial itself refuses until all gifts
    // are collected.
    if (giftCompletionHandler)
        giftCompletionHandler->ToggleMaterial();
    else
        Log::Warning("GiftCompletionHandler is not assigned!");
}

}  // namespace tiptoe
