#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class AudioSource;
class Interactable;
class ScrollView;

/// Keeps the newest line of a list in view.
class ScrollToBottom : public Component {
public:
    static void Describe(Type<ScrollToBottom>& type);

    void OnEnable() override { ScrolledToBottom(); }
    void ScrolledToBottom();

private:
    Ref<ScrollView> scrollRect;
};

/// The chat on the computer: a message calls the father to his phone, and he answers when he has read it.
class SmsManager : public Component {
public:
    static void Describe(Type<SmsManager>& type);

    void SendFakeSms();
    void SendDadSms();

private:
    void SendNotificationPhone();
    void SendNotificationComputer();
    void Post(Object& message);

    /// The child's messages and the father's replies, in turn.
    List<Ref<Object>> fakeSms, dadSms;
    Ref<ScrollToBottom> scrollToBottom;
    Ref<Interactable> computer;
    Ref<AudioSource> notificatioComputer;
    int currentIndex = 0;
    /// A message awaits its reply.
    bool isFakeSmsSent = false;
};

}  // namespace tiptoe
