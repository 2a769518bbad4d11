/*
 * Runs a chat in strict turns: a message goes out, and the next one is refused until the reply to
 * it has been posted. `SendFakeSms` shows the message at `currentIndex` and later calls the reader
 * to his phone; `SendDadSms` schedules the reply, whose delivery clears `isFakeSmsSent` and moves
 * the index on. Posting switches on an object that already exists, then scrolls the list down.
 */
#include "world/props/SmsManager.h"

#include "core/interactions/Interactable.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/controls/ScrollView.h"

namespace tiptoe {

namespace {

constexpr float kDeliverySeconds = 3, kLayoutSeconds = 0.1f;

}  // namespace

void ScrollToBottom::Describe(Type<ScrollToBottom>& type) {
    type.Field("scrollRect", &ScrollToBottom::scrollRect)
        .Operation("ScrolledToBottom", &ScrollToBottom::ScrolledToBottom);
}

void ScrollToBottom::ScrolledToBottom() { scrollRect->SetNormalizedPosition({0, 0}); }

void SmsManager::Describe(Type<SmsManager>& type) {
    using T = SmsManager;
    type.Field("fakeSms", &T::fakeSms).Field("dadSms", &T::dadSms).Field("scrollToBottom", &T::scrollToBottom);
    type.Field("computer", &T::computer).Field("notificatioComputer", &T::notificatioComputer).Field("dad", &T::dad);
    type.Field("currentIndex", &T::currentIndex).Field("isFakeSmsSent", &T::isFakeSmsSent);
    type.Operation("SendFakeSms", &T::SendFakeSms).Operation("SendDadSms", &T::SendDadSms);
    type.Operation("SendNotificationPhone", &T::SendNotificationPhone);
    type.Operation("SendNotificationComputer", &T::SendNotificationComputer);
    // `Post` schedules this by name on the manager, so the manager needs an operation that passes
    // it on.
    type.Operation("ScrolledToBottom", [](T& self) { self.scrollToBottom->ScrolledToBottom(); });
}

void SmsManager::SendFakeSms() {
    // A message refused here is dropped, not queued; the caller has to ask again.
    if (Reader().IsAsleep() || isFakeSmsSent || currentIndex >= fakeSms.Count()) return;
    isFakeSmsSent = true;
    Post(*fakeSms[currentIndex]);
    CallLater("SendNotificationPhone", kDeliverySeconds);
}

// By the last message he no longer gets up.
void SmsManager::SendNotificationPhone() {
    // Of five messages, those at 0 to 3 call him and the one at 4 does not.
    if (currentIndex < fakeSms.Count() - 1) Reader().CheckPhone();
}

void SmsManager::SendDadSms() {
    // `isFakeSmsSent` stays true until the reply is delivered, so the pending call is what stops a
    // second reply within the delay.
    if (!isFakeSmsSent || currentIndex >= dadSms.Count() || IsCallPending("SendNotificationComputer")) return;
    CallLater("SendNotificationComputer", kDeliverySeconds);
}

void SmsManager::SendNotificationComputer() {
    if (computer->IsOpened()) notificatioComputer->Play();
    isFakeSmsSent = false;
    // Message and reply share one index, so it moves on only once the reply is picked.
    Post(*dadSms[currentIndex++]);
}

void SmsManager::OnCheckContent() {
    if (!dynamic_cast<SmsReader*>(dad.Get())) Mistake("its dad names no reader of messages");
}

SmsReader& SmsManager::Reader() const {
    auto* reader = dynamic_cast<SmsReader*>(&*dad);
    if (!reader) throw Fault("the chat's dad is no reader of messages");
    return *reader;
}

void SmsManager::Post(Object& message) {
    message.SetActive(true);
    // The scroll waits a moment, so that the list can first make room for the new message.
    CallLater("ScrolledToBottom", kLayoutSeconds);
}

}  // namespace tiptoe
