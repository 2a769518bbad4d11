#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace tiptoe {

class Text;

/// A rating dialog as the platform's popup package builds it: a title, a message and the page that rating opens.
struct NativeRateDialog {
    std::string title, message, rateLink;
};

enum class RateAnswer { Rate, Decline, Remind };

/// The platform's popup package on this machine: one dialog over everything, with the three answers of a rating
/// dialog. Rating opens the dialog's page, when it has one; the other two only close it.
class NativePopup : public Component {
public:
    static void Describe(Type<NativePopup>& type);
    static inline Ref<NativePopup> Instance;

    void OnCreate() override;

    void Show(NativeRateDialog dialog, std::function<void(RateAnswer)> onAnswer);
    /// The player's answer, by its number in `RateAnswer`; bound to the dialog's buttons.
    void Answer(int answer);
    bool IsOpen() const;
    const NativeRateDialog& Shown() const { return shown; }

private:
    Ref<Object> Dialog;
    Ref<Text> Title, Message;
    NativeRateDialog shown;
    std::function<void(RateAnswer)> onAnswer;
};

/// The game's rating popup over the platform's popup package: it asks the player to rate the game on the store it
/// came from.
class PopupView : public Component {
public:
    static void Describe(Type<PopupView>& type);
    static inline Ref<PopupView> _Instance;
    static PopupView* Instance() { return _Instance.Get(); }

    void OnCreate() override;

    void ShowNativeRating();
    /// The first call only arms the popup; every later one shows it.
    void ShowRNow();

    /// The store page of this game: the other store's when "AmazonAds" is 1. Empty where no store is configured.
    static std::string RatingLink();
};

}  // namespace tiptoe
