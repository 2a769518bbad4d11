#pragma once

#include "characters/framework/PhraseGroup.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Interactable;
class Parent;

/// A trace that the player may leave: something open that should be shut, or the reverse.
struct InteractableData {
    static void Describe(Type<InteractableData>& type);

    std::string name;
    bool fastChecking = false, skipFirstAct = false;
    /// Which way round the interactable's evidence must be to count.
    bool invertEvidence = false;
    /// After a punishment the thing stays as the player left it, and that is expected from then on.
    bool isNeedInvertAfterPunish = false;
    Ref<Object> lookAtPoint;
    Ref<Interactable> interactable;
    List<PhraseNumData> arrayPhrases;
};

struct InteractableArrayData {
    static void Describe(Type<InteractableArrayData>& type);

    std::string name;
    List<InteractableData> interactables;
};

/// The traces that one parent looks for, by place.
class InteractableForCheck : public Component {
public:
    static void Describe(Type<InteractableForCheck>& type);

    void OnCheckContent() override;

    /// Fills the results with the place's first trace that the parent has in view. An unknown place changes nothing.
    void FindEvidence(std::string_view namePlace);
    void ResetAllEvidence(std::string_view namePlace);

    bool haveEvidence = false, isFastChecking = false, isNeedSkipFitstAct = false;
    Ref<Object> currentLookAtPoint;
    int currentEvidencePhraseNum = 0;

private:
    Parent& Checker() const;
    const InteractableArrayData* FindPlace(std::string_view name) const;
    bool IsEvidence(const InteractableData& trace) const;

    bool isMom = false;
    List<InteractableArrayData> interactablePlace;
};

/// A parent's view volume: marks the things tagged "Evidence" inside it as seen.
class FindEvidenceWithTrigger : public Component, public TriggerListener {
public:
    static void Describe(Type<FindEvidenceWithTrigger>& type);

    void OnTriggerEnter(Collider& other) override { Mark(other, true); }
    void OnTriggerExit(Collider& other) override { Mark(other, false); }

private:
    void Mark(Collider& other, bool seen) const;

    bool isMom = false;
};

struct ClosetDoorsData {
    static void Describe(Type<ClosetDoorsData>& type);

    /// The name of the waypoint before it.
    std::string nameCloset;
    List<Ref<Interactable>> doors;
};

}  // namespace tiptoe
