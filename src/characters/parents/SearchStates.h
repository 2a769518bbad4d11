#pragma once

#include "characters/parents/ParentState.h"

namespace tiptoe {

/// Stops, looks toward a little noise, and goes back.
class HearLittleNoiseState : public ParentState {
protected:
    HearLittleNoiseState(Parent& parent, float listenSeconds, float lookSeconds)
        : ParentState(parent, "HearLittleNoise"), listenSeconds(listenSeconds), lookSeconds(lookSeconds) {}
    void Begin() override;
    void End() override;
    virtual void ShrugItOff() { parent.Say("Reaction to little noise end"); }

private:
    Sequence ChekingLittleNoiseCoroutine();

    float listenSeconds, lookSeconds;
};

/// Hesitates, then walks to the place of a big noise.
class MoveToBigNoiseState : public ParentState {
protected:
    explicit MoveToBigNoiseState(Parent& parent) : ParentState(parent, "MoveToBigNoise") {}
    void Begin() override;
    void End() override;
    /// From the first remark to setting off.
    virtual Sequence Hesitate(float delay) = 0;
    bool IsHeadingFor(std::string_view name) const { return CurrentPoint().nameWaypoint == name; }

private:
    Sequence MoveToBigNoiseCoroutine();
    void ReactionToBigNoisePhrase();
};

/// Runs to where the player last was, and begins a search from there.
class LastPosPlayerState : public ParentState {
public:
    void OnUpdate() override;

protected:
    LastPosPlayerState(Parent& parent, float nearEnough)
        : ParentState(parent, "LastPosPlayer"), nearEnough(nearEnough) {}
    void Begin() override;
    void End() override;
    Vec3 Marker() const;

private:
    Sequence StartSeekCoroutine();

    float nearEnough, timerForSeekState = 0;
    bool isSayYouCheater = false;
};

/// Looks around at one point of a search, and tells the other parent on meeting.
class SeekState : public ParentState {
public:
    void OnUpdate() override;

protected:
    SeekState(Parent& parent, bool quietAfterTelling)
        : ParentState(parent, "Seek"), quietAfterTelling(quietAfterTelling) {}
    void Begin() override;
    void End() override { parent.isSeekingPlayer = false; }

private:
    void TellSpouse();
    Sequence StartSeekCoroutine();

    bool quietAfterTelling, isCallDadForHelp = false, isSkipPhrase = false;
};

/// Opens a closet during a search.
class CheckClosetState : public ParentState {
public:
    void OnUpdate() override;

protected:
    explicit CheckClosetState(Parent& parent) : ParentState(parent, "CheckCloset") {}
    void Begin() override;
    void End() override { parent.isForceDetectPlayerActive = false; }

private:
    std::span<const Ref<Interactable>> Doors() const;
    void Skip();
    Sequence StartOpenClosetCoroutine();
};

/// Runs after the player until he is caught or lost.
class ChaseState : public ParentState {
public:
    void OnUpdate() override;

protected:
    explicit ChaseState(Parent& parent) : ParentState(parent, "Chase") {}
    void Begin() override;
    void End() override;
    /// What this parent does and says on setting off.
    virtual void Greet(bool afterScolding, bool wasDetectedBefore) = 0;

private:
    Sequence CheckMoved();
};

}  // namespace tiptoe
