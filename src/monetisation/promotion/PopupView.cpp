/*
 * Asks the player to rate the game and logs the answer. `PopupView` builds the text and the store
 * link and hands them with a callback to the `NativePopup` instance, whose dialog stays hidden
 * until `Show` and closes on `Answer`. One dialog is held at a time, so a second `Show` replaces
 * the text and callback of the first.
 */
#include "monetisation/promotion/PopupView.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "monetisation/promotion/InhouseAdsHost.h"
#include "monetisation/promotion/PromoSettings.h"

namespace tiptoe {

void NativePopup::Describe(Type<NativePopup>& type) {
    type.Field("Dialog", &NativePopup::Dialog)
        .Field("Title", &NativePopup::Title)
        .Field("Message", &NativePopup::Message);
    type.Operation("Answer", &NativePopup::Answer).Property("isOpen", &NativePopup::IsOpen);
}

void NativePopup::OnCreate() {
    if (!Instance) Instance = this;
    if (Dialog) Dialog->SetActive(false);
}

void NativePopup::Show(NativeRateDialog dialog, std::function<void(RateAnswer)> answer) {
    shown = std::move(dialog);
    onAnswer = std::move(answer);
    if (Title) Title->SetText(shown.title);
    if (Message) Message->SetText(shown.message);
    if (Dialog) Dialog->SetActive(true);
}

void NativePopup::Answer(int answer) {
    // Numbers outside 0 to 2 are dropped, and so are presses on a closed dialog, so that one
    // `Show` is answered at most once.
    if (!IsOpen() || answer < 0 || answer > static_cast<int>(RateAnswer::Remind)) return;
    Dialog->SetActive(false);
    const RateAnswer chosen = static_cast<RateAnswer>(answer);
    if (chosen == RateAnswer::Rate && !shown.rateLink.empty()) Application::OpenUrl(shown.rateLink);
    // The callback is taken out before it runs, so that one which calls `Show` again does not have
    // its new callback cleared.
    if (auto done = std::exchange(onAnswer, nullptr)) done(chosen);
}

bool NativePopup::IsOpen() const { return Dialog && Dialog->IsActive(); }

void PopupView::Describe(Type<PopupView>& type) {
    type.Operation("ShowNativeRating", &PopupView::ShowNativeRating).Operation("ShowRNow", &PopupView::ShowRNow);
}

void PopupView::OnCreate() {
    if (!_Instance) _Instance = this;
}

std::string PopupView::RatingLink() {
    const std::string& id = Application::Identifier();
    // The two stores differ in address and path, but both pages are found by the application
    // identifier. The paths begin with "/", so the configured addresses should not end in one.
    if (Prefs::GetInt("AmazonAds") == 1) {
        const std::string& store = PromoSettings::Get().amazonStoreAddress;
        return store.empty() ? std::string() : store + "/gp/mas/dl/android?p=" + id;
    }
    const std::string store = InhouseAdsHost::Current().StoreAddress();
    return store.empty() ? std::string() : store + "/store/apps/details?id=" + id;
}

void PopupView::ShowNativeRating() {
    NativePopup* popup = NativePopup::Instance.Get();
    if (!popup) return Log::Info("There is no popup to show the rating dialog in");
    NativeRateDialog dialog{"Like this game?", "Please take a moment to rate it. Thanks for your support!",
                            RatingLink()};
    popup->Show(std::move(dialog), [](RateAnswer answer) {
        switch (answer) {
            case RateAnswer::Rate: return Log::Info("Rate Button pressed");
            case RateAnswer::Decline: return Log::Info("Declined Button pressed");
            case RateAnswer::Remind: return Log::Info("Remind Button pressed");
        }
    });
}

void PopupView::ShowRNow() {
    // 0 means not armed yet: that call writes 1 and shows nothing, and the next one finds the 1
    // and opens the dialog.
    if (Prefs::GetInt("CanShowRate") != 0) return ShowNativeRating();
    Prefs::SetInt("CanShowRate", 1);
}

}  // namespace tiptoe
