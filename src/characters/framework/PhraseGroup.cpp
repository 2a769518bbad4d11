/*
 * Draws a voice line from a named group and hands its number to PhraseManager, which does the
 * playing. A name is looked up among the component's own groups first, then in the speaker's
 * VoiceLines. Ordinary plays avoid the last line number, different-key plays the keys of the last
 * two such lines. Both end in Play, which records the number, so either kind affects what the next
 * ordinary play avoids.
 */
#include "characters/framework/PhraseGroup.h"

#include "characters/framework/PhraseManager.h"
#include "engine/math/Random.h"

namespace tiptoe {

namespace {

constexpr int kBarredKeys = 2;

}  // namespace

void PhraseData::Describe(Type<PhraseData>& type) {
    type.Field("name", &PhraseData::name).Field("numPhrases", &PhraseData::numPhrases);
}

void PhraseGroup::Describe(Type<PhraseGroup>& type) {
    using T = PhraseGroup;
    type.Field("nameGroup", &T::nameGroup).Field("PhrasesGroup", &T::PhrasesGroup).Field("currentKey", &T::currentKey);
    type.Field("phraseTime", &T::phraseTime).Field("lastPlayedPhraseNumber", &T::lastPlayedPhraseNumber);
    type.Operation("PlayPhraseName", &T::PlayPhraseName)
        .Operation("PlayPhraseWithoutSubtitles", &T::PlayPhraseWithoutSubtitles);
    type.Operation("PlayDifrentKeyPhraseName", &T::PlayDifrentKeyPhraseName);
    type.Operation("PlayDifrentKeyPhraseWithoutSubtitles", &T::PlayDifrentKeyPhraseWithoutSubtitles);
}

void PhraseGroup::OnCheckContent() {
    if (!Assets::Load<VoiceLines>(nameGroup)) Mistake("there is no voice named " + nameGroup);
    for (const PhraseData& group : PhrasesGroup) {
        for (const PhraseNumData& line : group.numPhrases)
            PhraseManager::instance->CheckLine(*this, nameGroup, line.numPhrase);
    }
}

void PhraseGroup::CheckGroup(const Component& user, std::string_view name) const {
    if (!FindGroup(name)) user.Mistake(fmt::format("{} has no phrase group \"{}\"", nameGroup, name));
}

const List<PhraseNumData>* PhraseGroup::FindGroup(std::string_view name) const {
    const List<PhraseNumData>* lines = nullptr;
    // An own group hides the voice's group of the same name even when it is empty: the result is
    // then null, without a second lookup.
    if (const auto own = std::ranges::find(PhrasesGroup, name, &PhraseData::name); own != PhrasesGroup.end()) {
        lines = &own->numPhrases;
    } else if (const auto voice = Assets::Load<VoiceLines>(nameGroup)) {
        if (const auto found = voice->groups.find(name); found != voice->groups.end()) lines = &found->second;
    }
    return lines && !lines->empty() ? lines : nullptr;
}

const List<PhraseNumData>* PhraseGroup::GroupToPlay(std::string_view name) const {
    const auto* group = FindGroup(name);
    if (!group) Log::Warning("Фраза с именем {} не найдена или нет фраз для воспроизведения.", name);
    return group;
}

void PhraseGroup::PlayAny(std::string_view name, bool withSubtitle) {
    const auto* group = GroupToPlay(name);
    if (!group) return;
    // Drawing among the other lines, instead of drawing again, ends even when there are none.
    List<const PhraseNumData*> fresh;
    for (const PhraseNumData& line : *group) {
        if (line.numPhrase != lastPlayedPhraseNumber) fresh.push_back(&line);
    }
    const PhraseNumData& line = fresh.empty() ? group->front() : *Random::Pick(fresh);
    Play(line, withSubtitle, line.ignoreMute);
    // Has to follow Play, which makes the manager read the voice language, so that the clip
    // measured is in the language of this play. Without a clip, phraseTime keeps its former value.
    if (const auto clip = PhraseManager::instance->GetAudioClipForPhrase(nameGroup, line.numPhrase))
        phraseTime = clip->Length();
}

void PhraseGroup::PlayDifferentKey(std::string_view name, bool withSubtitle) {
    const auto* group = GroupToPlay(name);
    if (!group) return;
    // Draws with replacement, at most as many times as the group has lines: three lines give three
    // draws, which may all fall on a barred key.
    for (int draw = 0; draw < group->Count(); ++draw) {
        const PhraseNumData& line = Random::Pick(*group);
        if (playedKeys.Contains(line.key)) continue;
        Play(line, withSubtitle, false);
        playedKeys.push_back(line.key);
        // With A and B remembered, playing C gives A, B, C, and dropping the front leaves B, C.
        if (playedKeys.Count() > kBarredKeys) playedKeys.erase(playedKeys.begin());
        return;
    }
    Log::Warning("Все фразы с уникальными ключами уже были воспроизведены.");
}

void PhraseGroup::Play(const PhraseNumData& line, bool withSubtitle, bool evenIfMuted) {
    currentKey = line.key;
    lastPlayedPhraseNumber = line.numPhrase;
    PhraseManager& manager = *PhraseManager::instance;
    if (!withSubtitle) {
        manager.PlayPhrase(nameGroup, line.numPhrase);
    } else if (evenIfMuted) {
        manager.ForcePlayPhraseWithSubtitle(nameGroup, line.numPhrase);
    } else {
        manager.PlayPhraseWithSubtitle(nameGroup, line.numPhrase);
    }
}

}  // namespace tiptoe
