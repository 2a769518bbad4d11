/*
 * Decides what a parent finds in a place. FindEvidenceWithTrigger marks objects as seen, with
 * separate flags for mom and dad, and FindEvidence later looks through the place's traces for one
 * that is both seen and in a telling state. The result stays in the record, where the check states
 * read the line to say, the point to look at and the pace of the check. ResetAllEvidence puts the
 * objects of a place back afterwards.
 */
#include "characters/parents/Evidence.h"

#include "characters/dad/Dad.h"
#include "characters/framework/PhraseManager.h"
#include "characters/mom/Mom.h"
#include "core/interactions/Interactable.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace tiptoe {

void InteractableData::Describe(Type<InteractableData>& type) {
    using T = InteractableData;
    type.Field("name", &T::name).Field("fastChecking", &T::fastChecking).Field("skipFirstAct", &T::skipFirstAct);
    type.Field("invertEvidence", &T::invertEvidence).Field("isNeedInvertAfterPunish", &T::isNeedInvertAfterPunish);
    type.Field("lookAtPoint", &T::lookAtPoint)
        .Field("interactable", &T::interactable)
        .Field("arrayPhrases", &T::arrayPhrases);
}

void InteractableArrayData::Describe(Type<InteractableArrayData>& type) {
    type.Field("name", &InteractableArrayData::name).Field("interactables", &InteractableArrayData::interactables);
}

void InteractableForCheck::Describe(Type<InteractableForCheck>& type) {
    using T = InteractableForCheck;
    type.Field("isMom", &T::isMom)
        .Field("interactablePlace", &T::interactablePlace)
        .Field("haveEvidence", &T::haveEvidence);
    type.Field("isFastChecking", &T::isFastChecking).Field("isNeedSkipFitstAct", &T::isNeedSkipFitstAct);
    type.Field("currentEvidencePhraseNum", &T::currentEvidencePhraseNum);
    type.Operation("FindEvidence", &T::FindEvidence).Operation("ResetAllEvidence", &T::ResetAllEvidence);
}

void InteractableForCheck::OnCheckContent() {
    for (const InteractableArrayData& place : interactablePlace) {
        for (const InteractableData& trace : place.interactables) {
            // The tag is essential: Mark ignores untagged objects, so their seen flags would not
            // be set and IsEvidence would turn them down.
            if (!trace.interactable->Owner().HasTag("Evidence"))
                Mistake(trace.name + " is not tagged Evidence, so nobody will see it");
            for (const PhraseNumData& line : trace.arrayPhrases)
                PhraseManager::instance->CheckLine(*this, Checker().Name(), line.numPhrase);
        }
    }
}

Parent& InteractableForCheck::Checker() const {
    // One cast is enough to give the conditional a common type, as Dad then converts to Parent by
    // itself. The chosen parent must exist in the scene.
    return isMom ? static_cast<Parent&>(*Mom::Instance()) : *Dad::Instance();
}

// Gives the first place of that name, or null. The pointer leads into interactablePlace and holds
// only while that list is unchanged.
const InteractableArrayData* InteractableForCheck::FindPlace(std::string_view name) const {
    const auto place = std::ranges::find(interactablePlace, name, &InteractableArrayData::name);
    return place == interactablePlace.end() ? nullptr : &*place;
}

// The inversion has to match as well, so one object can have two traces, one for each way of being
// disturbed, with their own phrases. A trace with invertEvidence set is passed over while the
// object's _invertHaveEvidence is false.
bool InteractableForCheck::IsEvidence(const InteractableData& trace) const {
    const Interactable& thing = *trace.interactable;
    const bool isInView = isMom ? thing._cameIntoTriggerViewMom : thing._cameIntoTriggerView;
    return isInView && thing._haveEvidence && thing._invertHaveEvidence == trace.invertEvidence;
}

// The first trace that qualifies wins, so the order in the list is the order of priority.
void InteractableForCheck::FindEvidence(std::string_view namePlace) {
    const InteractableArrayData* place = FindPlace(namePlace);
    if (!place) return;
    // Only this flag is cleared. The other fields keep the values of the last find and mean
    // something only while it is true.
    haveEvidence = false;
    for (const InteractableData& trace : place->interactables) {
        if (!IsEvidence(trace)) continue;
        if (trace.arrayPhrases.empty()) {
            Log::Warning("Нет фразы для улики: {}", trace.name);
            // NameEvidence needs a line to say, so a trace without phrases is passed over and a
            // later one may still be found.
            continue;
        }
        currentEvidencePhraseNum = Random::Pick(trace.arrayPhrases).numPhrase;
        Checker().lastPlaceEvidence = namePlace;
        Log::Info("В {} найдена улика: {}", namePlace, trace.name);
        isFastChecking = trace.fastChecking;
        isNeedSkipFitstAct = trace.skipFirstAct;
        currentLookAtPoint = trace.lookAtPoint;
        haveEvidence = true;
        return;
    }
}

// Works on all the traces listed for the place, not just the one that was found.
void InteractableForCheck::ResetAllEvidence(std::string_view namePlace) {
    const InteractableArrayData* place = FindPlace(namePlace);
    if (!place) return;
    for (const InteractableData& trace : place->interactables) {
        // Entries without an object are skipped, and the rest of the place is still reset.
        if (!trace.interactable) continue;
        if (trace.isNeedInvertAfterPunish && trace.interactable->_haveEvidence)
            trace.interactable->ResetToInvertDefaultState();
        trace.interactable->ResetToDefaultState();
    }
}

void FindEvidenceWithTrigger::Describe(Type<FindEvidenceWithTrigger>& type) {
    type.Field("isMom", &FindEvidenceWithTrigger::isMom);
}

void FindEvidenceWithTrigger::Mark(Collider& other, bool seen) const {
    // Objects without the tag or without an Interactable give null and are left alone.
    Interactable* thing = other.Owner().HasTag("Evidence") ? other.Owner().Get<Interactable>() : nullptr;
    // The conditional yields the member itself, so the assignment writes this parent's flag and
    // leaves the other's untouched.
    if (thing) (isMom ? thing->_cameIntoTriggerViewMom : thing->_cameIntoTriggerView) = seen;
}

void ClosetDoorsData::Describe(Type<ClosetDoorsData>& type) {
    type.Field("nameCloset", &ClosetDoorsData::nameCloset).Field("doors", &ClosetDoorsData::doors);
}

}  // namespace tiptoe
