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

/// The one the chat writes to, who answers for himself: asleep he reads nothing, awake a message calls him to his
/// phone.
class SmsReader {
public:
    virtual bool IsAsleep() const = 0;
    virtual void CheckPhone() = 0;

protected:
    ~SmsReader() = default;
};

/// The chat on the computer: a message calls the father to his phone, and he answers when he has read it.
class SmsManager : public Component {
public:
    static void Describe(Type<SmsManager>& type);

    void OnCheckContent() override;
    void SendFakeSms();
    void SendDadSms();

private:
    void SendNotificationPhone();
    void SendNotificationComputer();
    void Post(Object& message);
    SmsReader& Reader() const;

    /// The child's messages and the father's replies, in turn.
    List<Ref<Object>> fakeSms, dadSms;
    Ref<ScrollToBottom> scrollToBottom;
    Ref<Interactable> computer;
    Ref<AudioSource> notificatioComputer;
    /// An `SmsReader`: the father.
    Ref<Component> dad;
    int currentIndex = 0;
    /// A message awaits its reply.
    bool isFakeSmsSent = false;
};

}  // namespace tiptoe
