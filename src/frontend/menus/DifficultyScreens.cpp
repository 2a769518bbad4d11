/*
 * Runs the screens that pick a difficulty, store it and load the house. The plain screens pass a
 * button's number straight to Choose, while the card screen first opens a card and ties the start
 * button to it. The shared base handles the analytics event, the way back and the rating, and asks
 * each screen through virtual methods which event to send and whether to click first.
 */
#include "frontend/menus/DifficultyScreens.h"

#include "core/localisation/Localization.h"
#include "core/services/TolvHaptics.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "monetisation/ads/AdsManager.h"
#include "monetisation/services/TolvLoading.h"

namespace tiptoe {
namespace {

constexpr float kBackDelay = 2;

void Click() { TolvHaptics::Play(VibrationTypes::ButtonClick); }

// Lets a card leave out parts: an unset reference is passed over.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Defined here and not in the header, so the Describe methods that use it must stay in this file.
// T is the concrete screen, which makes the operations belong to that type.
template <class T>
void DifficultyScreen::DescribeScreen(Type<T>& type) {
    type.Operation("Back", [](T& self) { self.Back(); }).Operation("RateUs", [](T& self) { self.RateUs(); });
    type.Operation("ClickedHaptic", [](T&) { Click(); });
}

void DifficultyScreen::OnStart() { AdsManager::Analytics(OpenedEvent()); }

void DifficultyScreen::Choose(int difficulty) {
    AdsManager::Interstitial_Ad();
    // Stored before the load is requested, so the value is in place when the house opens.
    Prefs::SetInt("Difficulty", difficulty);
    TolvLoading::Instance->BeforeGameplayLoadScene("GamePlay", TolvLoading::kOwnDelay);
    AdsManager::Analytics(fmt::format("Difficulty Selected {}", difficulty));
}

void DifficultyScreen::Back() {
    if (ClicksFirst()) Click();
    TolvLoading::Instance->BeforeGameplayLoadScene("Customization", kBackDelay);
}

void DifficultyScreen::RateUs() {
    if (ClicksFirst()) Click();
    AdsManager::Rate_Us();
}

void SelectDifficulty::Describe(Type<SelectDifficulty>& type) {
    DescribeScreen(type);
    type.Operation("SelectDifficultyOnClick", [](SelectDifficulty& self, int difficulty) {
        Click();
        self.Choose(difficulty);
    });
}

void DifficultySelectioNormal::Describe(Type<DifficultySelectioNormal>& type) {
    DescribeScreen(type);
    // Does the same as SelectDifficultyOnClick above under another operation name, so a button has
    // to use the name of its own screen.
    type.Operation("SelectDifficulty", [](DifficultySelectioNormal& self, int difficulty) {
        Click();
        self.Choose(difficulty);
    });
}

void OutlineDifficulty::Describe(Type<OutlineDifficulty>& type) {
    type.Field("HeaderString", &OutlineDifficulty::HeaderString).Field("OutLines", &OutlineDifficulty::OutLines);
    type.Field("Inlines", &OutlineDifficulty::Inlines).Field("Details_part", &OutlineDifficulty::Details_part);
}

void DiffcultySelection::Describe(Type<DiffcultySelection>& type) {
    using T = DiffcultySelection;
    DescribeScreen(type);
    type.Field("OutLines", &T::OutLines).Field("HeaderText", &T::HeaderText).Field("StartBtn", &T::StartBtn);
    type.Property("RecommendedCard", &T::RecommendedCard);
    type.Operation("SelectDiffucltyLevel", &T::Choose).Operation("OpenByIndex", &T::OpenByIndex);
    type.Operation("SetTextByAge", &T::SetTextByAge);
}

void DiffcultySelection::OnStart() {
    DifficultyScreen::OnStart();
    SetTextByAge();
}

// The stored age is used directly as a card index. With four cards, band 2 gives card 2, while
// band 5 is logged and gives card 0. An empty list also gives 0, which Open then turns away.
int DiffcultySelection::RecommendedCard() const {
    const int age = Prefs::GetInt("Age");
    if (age >= 0 && age < OutLines.Count()) return age;
    if (Prefs::Has("Age")) Log::Info("No card for the age band {}; recommending the first.", age);
    return 0;
}

void DiffcultySelection::ResetCards() {
    for (const OutlineDifficulty& card : OutLines) {
        Show(card.OutLines, false);
        Show(card.Inlines, false);
        Show(card.Details_part, false);
    }
    if (HeaderText) HeaderText->SetText({});
}

void DiffcultySelection::SetTextByAge() {
    const int recommended = RecommendedCard();
    Open(recommended, recommended);
}

void DiffcultySelection::OpenByIndex(int index) { Open(index, RecommendedCard()); }

void DiffcultySelection::Open(int card, int recommended) {
    // Closes every card first, so at most one is open afterwards and an index out of range leaves
    // them all closed.
    ResetCards();
    if (card < 0 || card >= OutLines.Count()) return;
    Show(OutLines[card].OutLines, true);
    Show(OutLines[card].Details_part, true);
    // The recommended mark stays on its own card even when another is open. The index needs no
    // check here, because RecommendedCard gives a valid one whenever the list has cards, and an
    // empty list has already returned.
    Show(OutLines[recommended].Inlines, true);
    if (HeaderText) HeaderText->SetText(Localization::Translate(OutLines[card].HeaderString));
    if (!StartBtn) return;
    // Drops the choice of the card opened before. After opening card 0 and then card 2, a press
    // calls Choose(2) alone. The card's index doubles as the difficulty number.
    StartBtn->RemoveListeners();
    StartBtn->onClick.Add(this, [this, card] { Choose(card); });
}

}  // namespace tiptoe
