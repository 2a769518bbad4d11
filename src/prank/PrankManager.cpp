/*
 * Builds the prank bar and the shop from two button templates, and in each update opens the bar
 * only while the parent is idle and HasInteractable is off. Clicks run from a button to its item's
 * Execute or Buy, and the changed stock comes back as events that set the outline and the shake of
 * the bar button. Beside that it keeps a tutorial pointer at the parent's head and fades a burn on
 * the parent's renderers. The teacher has to be found before the buttons are made, since each item
 * is handed it.
 */
#include "prank/PrankManager.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Find.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "prank/PrankItem.h"
#include "prank/Teacher.h"

namespace tiptoe {
namespace {

// The share of the burn lost per second, so a full burn takes about ten seconds to fade.
constexpr float kBurnFade = 0.1f;
/// In canvas units: how far the pointing hand reaches above its point at the top of its bob, and the height of the
/// strip at the top edge where a banner may be, with a margin.
constexpr float kHandReach = 188, kBannerStrip = 64;

}  // namespace

void PrankManager::Describe(Type<PrankManager>& type) {
    type.Field("HasInteractable", &PrankManager::HasInteractable)
        .Field("PrankButtonTemplate", &PrankManager::PrankButtonTemplate)
        .Field("ButtonContainer", &PrankManager::ButtonContainer)
        .Field("ShopButtonTemplate", &PrankManager::ShopButtonTemplate)
        .Field("ShopButtonContainer", &PrankManager::ShopButtonContainer)
        .Field("ShopPanel", &PrankManager::ShopPanel)
        .Field("Tutorial", &PrankManager::Tutorial)
        .Field("items", &PrankManager::items)
        .Field("GroupFroAllItems", &PrankManager::GroupFroAllItems)
        .Field("teacherState", &PrankManager::teacherState)
        .Field("ButtonInteractable", &PrankManager::ButtonInteractable)
        .Field("TutorialisDone", &PrankManager::TutorialisDone);
    type.Property("burn", [](const PrankManager& self) { return self.burnBlend; });
    type.Operation("Burn", &PrankManager::Burn);
}

PrankManager* PrankManager::Instance() { return _Instance.Get(); }

void PrankManager::OnCreate() { _Instance.KeepFirst(*this); }

void PrankManager::OnStart() {
    teacher = Owner().Get<Teacher>();
    // What the room's camera leaves out of the parent, such as the bones a shock shows, stays clean.
    const LayerMask shown = teacher && teacher->camera ? teacher->camera->cullingMask : LayerMask::All();
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(true)) {
        if (shown.Has(renderer->Owner().GetLayer())) burnt.push_back(renderer);
    }
    // Comes after the list is filled, so that the renderers start clean as well as the stored
    // amount.
    SetBurn(0);
    if (Tutorial) Tutorial->SetActive(false);
    SetButton();
    const std::string key = Owner().Name() + "TutorialIsDone";
    TutorialisDone = Prefs::GetInt(key) == 1;
    if (!TutorialisDone) {
        if (Tutorial) Tutorial->SetActive(true);
        // Marked as done as soon as it is shown, so the next visit goes without it. TutorialisDone
        // itself stays false for this visit, which keeps the pointer following the head.
        Prefs::SetInt(key, 1);
    }
    if (const Animator* animator = Owner().Get<Animator>()) head = animator->FindBone("Head");
}

// Makes a bar button and a shop button for each item and ties them to it. Does nothing unless both
// templates and both containers are set; an empty place in the items is skipped.
void PrankManager::SetButton() {
    if (!PrankButtonTemplate || !ButtonContainer || !ShopButtonTemplate || !ShopButtonContainer) return;
    // Remembered before any button is added, because it is moved behind them all at the end.
    Object* firstBefore = ButtonContainer->Children().empty() ? nullptr : ButtonContainer->Children()[0];
    for (const Ref<PrankItem>& itemRef : items) {
        if (!itemRef) continue;
        PrankItem& item = *itemRef;
        // Named after their prank, so that each can be told apart.
        Object& barButton = Instantiate(*PrankButtonTemplate, ButtonContainer.Get());
        barButton.SetName(item.Owner().Name());
        barButton.SetActive(true);
        // Inside this class the plain name PrankButton means the list of canvas groups, so the
        // type has to be written with its namespace.
        tiptoe::PrankButton& bar = barButton.Require<tiptoe::PrankButton>();
        if (bar.Icon) bar.Icon->sprite = item.IconImage;
        bar.OnClickEvent.Add(&item, [ref = Ref<PrankItem>(&item)] {
            if (ref) ref->Execute();
        });
        // The group added here is what PrankButtonHandler later dims and locks for this button.
        PrankButton.push_back(&barButton.Add<CanvasGroup>());
        PrankButtonMine.push_back(&bar);

        // Both labels point at the bar for this first reading, as the shop button does not exist
        // yet; they are parted further down.
        item.ShopQuantitytext = item.Quantitytext = bar.Qtext;
        item.teacher = teacher;
        item.ShopPanel = ShopPanel;
        item.Init();
        // A starter prank with a stored 0 has 1 stored here. The second Init below reads that 1,
        // and by then the listeners are attached, so the button lights up.
        item.SetIt();

        const Ref<tiptoe::PrankButton> barRef(&bar);
        // The size before any shake, which both listeners return the button to.
        const Vec3 rest = barButton.LocalScale();
        item.OnQuantityAvailable.Add(this, [this, barRef, rest] {
            if (!barRef) return;
            if (barRef->Outline) barRef->Outline->SetActive(true);
            // The running shake is ended and the size restored before a new one starts; otherwise
            // buying several uses in a row would stack shakes and let the size drift.
            if (auto running = activeTweens.find(barRef.Get()); running != activeTweens.end()) running->second.Kill();
            Object& button = barRef->Owner();
            button.SetLocalScale(rest);
            activeTweens[barRef.Get()] = Tween::ShakeScale(button, 1, 0.05f, 5).WithEase(Ease::Linear).YoYo();
        });
        item.UnQuantityAvailable.Add(this, [this, barRef, rest] {
            if (!barRef) return;
            if (barRef->Outline) barRef->Outline->SetActive(false);
            if (auto running = activeTweens.find(barRef.Get()); running != activeTweens.end()) {
                running->second.Kill();
                // Removed from the map too, so an entry there stands for a shake that was not
                // ended here.
                activeTweens.erase(running);
                barRef->Owner().SetLocalScale(rest);
            }
        });

        Object& shopButton = Instantiate(*ShopButtonTemplate, ShopButtonContainer.Get());
        shopButton.SetName(item.Owner().Name());
        // A free prank gets a shop button as well, but a hidden one, as there is nothing to sell.
        shopButton.SetActive(!item.Free);
        tiptoe::PrankButton& shop = shopButton.Require<tiptoe::PrankButton>();
        if (shop.Icon) shop.Icon->sprite = item.IconImage;
        if (shop.PriceTxt) shop.PriceTxt->SetText(std::to_string(item.Price));
        shop.OnClickEvent.Add(&item, [ref = Ref<PrankItem>(&item)] {
            if (ref) ref->Buy();
        });
        item.ShopButtonGO = shopButton;

        item.ShopQuantitytext = shop.Qtext;
        item.Quantitytext = bar.Qtext;
        // Read once more now that the shop label and the listeners exist: this fills in both
        // labels and sets the outline to match the stock.
        item.Init();
        item.SetIt();
    }
    // What stood first in the container before the buttons came goes to the very end, after the
    // last of them.
    if (firstBefore) firstBefore->SetSiblingIndex(static_cast<int>(ButtonContainer->Children().size()) - 1);
}

void PrankManager::OnUpdate() {
    PrankButtonHandler();
    if (!TutorialisDone && head) {
        SetTutorial(head->Position());
        // Switches the pointer back on whenever something hid it, which is why HideTutorial must
        // also set TutorialisDone.
        if (Tutorial && !Tutorial->IsActiveSelf()) Tutorial->SetActive(true);
    }
}

// The frame in prankFrame counts as busy even if the teacher does not report it yet, so a second
// prank cannot slip in during that frame.
bool PrankManager::ParentBusy() const { return (teacher && teacher->Busy()) || prankFrame == Time::Frame(); }

void PrankManager::PrankButtonHandler() {
    teacherState = teacher && teacher->Busy();
    ButtonInteractable = !teacherState && !HasInteractable;
    if (GroupFroAllItems) {
        GroupFroAllItems->SetAlpha(ButtonInteractable ? 1 : 0);
        // A bar that is not shown does not catch taps meant for the parent or a prop either.
        GroupFroAllItems->SetBlocksRaycasts(ButtonInteractable);
    }
    // Each button is locked in its own right too, so the bar is dimmed and dead even where no
    // common group is set.
    for (const Ref<CanvasGroup>& group : PrankButton) {
        if (!group) continue;
        group->SetInteractable(ButtonInteractable);
        group->SetAlpha(ButtonInteractable ? 1 : 0.5f);
    }
}

void PrankManager::SetTutorial(Vec3 location) {
    if (!Tutorial || !teacher || !teacher->camera) return;
    Widget* pointer = Tutorial->Get<Widget>();
    if (!pointer) return;
    Vec2 point(teacher->camera->WorldToScreenPoint(location));
    // Moved first and measured afterwards, since the top of the hand is worked out from where the
    // pointer now stands.
    pointer->MoveToScreenPoint(point);
    // The hand stands above what it shows, and keeps below the strip at the top edge where a banner may be.
    const std::optional<Vec2> top = pointer->ScreenPoint(Vec2(0, kHandReach + kBannerStrip));
    const float screenTop = Device::Current().ScreenSize().y;
    if (!top || top->y <= screenTop) return;
    // Lowers the pointer by just the excess: on a screen 1920 high, a top at 1980 brings it down
    // by 60.
    point.y -= top->y - screenTop;
    pointer->MoveToScreenPoint(point);
}

void PrankManager::HideTutorial() {
    if (Tutorial) Tutorial->SetActive(false);
    // Without this the next update would show the pointer again.
    TutorialisDone = true;
}

// Run through the burning handle so that OnDisable can stop it.
void PrankManager::Burn(float duration) { burning.Restart(*this, BurnEffect(duration)); }

Sequence PrankManager::BurnEffect(float duration) {
    SetBurn(1);
    co_await Seconds(duration);
    // Holds the full burn for the duration, then takes a little off each frame: a frame of 0.02 s
    // removes 0.002. The floor of 0 lets the loop end on exactly no burn.
    while (burnBlend > 0) {
        co_await NextFrame();
        SetBurn(std::max(burnBlend - kBurnFade * Time::Delta(), 0.f));
    }
}

void PrankManager::SetBurn(float amount) {
    burnBlend = amount;
    for (const Ref<Renderer>& renderer : burnt) {
        // A renderer may have gone since the start, so each reference is tested before use.
        if (renderer) renderer->burn = amount;
    }
}

// The burn belongs to this visit only.
void PrankManager::OnDisable() {
    burning.Stop();
    SetBurn(0);
}

void PrankManager::OnCheckContent() {
    // OnStart looks for the teacher on this same object and nowhere else.
    if (!Owner().Get<Teacher>()) Mistake("a PrankManager belongs beside the parent's Teacher");
    if (!PrankButtonTemplate || !ShopButtonTemplate) Mistake("a PrankManager needs both button templates");
    for (const Object* button : {PrankButtonTemplate.Get(), ShopButtonTemplate.Get()}) {
        // SetButton requires this component on every copy it makes.
        if (button && !button->Get<tiptoe::PrankButton>()) Mistake("a prank button template needs a PrankButton");
    }
}

}  // namespace tiptoe
