/*
 * Turns a character name and a line number into sound, a face animation and a subtitle. The play
 * methods meet in Speak, which reads the voice language, finds the speaker's row and starts the
 * clip; only when it returns a clip does SpeakWithSubtitle show the text. The speakers share one
 * subtitle and one slot for its timer, so a new subtitled line replaces the one on screen. Callers
 * use `instance`, which is set in OnCreate.
 */
#include "characters/framework/PhraseManager.h"

#include "characters/framework/VoiceLines.h"
#include "core/localisation/LocalizationUtils.h"
#include "core/localisation/Translator.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Find.h"
#include "engine/ui/Text.h"

namespace tiptoe {

namespace {

constexpr float kStopDelay = 0.1f;

AudioSource* FindVoiceOf(std::string_view characterName) {
    for (AudioSource* source : FindAll<AudioSource>(true)) {
        if (source->Owner().Name() != "Voice") continue;
        // Any ancestor will do, not just the parent: for Mom/Head/Voice the walk passes Head and
        // stops at Mom.
        for (const Object* above = source->Owner().Parent(); above; above = above->Parent()) {
            if (above->Name() == characterName) return source;
        }
    }
    return nullptr;
}

}  // namespace

void DialogueManagerCharacterArray::Describe(Type<DialogueManagerCharacterArray>& type) {
    using T = DialogueManagerCharacterArray;
    type.Field("characterName", &T::characterName)
        .Field("characterSource", &T::characterSource)
        .Field("mute", &T::mute);
    type.Field("faceAnimator", &T::faceAnimator);
}

void PhraseManager::Describe(Type<PhraseManager>& type) {
    using T = PhraseManager;
    type.Field("characterArray", &T::characterArray)
        .Field("subtitles", &T::subtitles)
        .Field("CurrentLanguage", &T::CurrentLanguage);
    type.Field("scriptLocalizationUtils", &T::scriptLocalizationUtils).Field("scriptTranslator", &T::scriptTranslator);
    type.Operation("StopPhraseByCharacterName", &T::StopPhraseByCharacterName).Operation("StopDelay", &T::StopDelay);
    type.Operation("StopPhraseAndSubtitle", &T::StopPhraseAndSubtitle)
        .Operation("PausePhraseAndSubtitle", &T::PausePhraseAndSubtitle);
    type.Operation("ResumePhraseAndSubtitle", &T::ResumePhraseAndSubtitle)
        .Operation("GetCharacterArray", &T::GetCharacterArray);
}

void PhraseManager::OnCreate() {
    // The first manager keeps the place; a second one created while it is held does not take over.
    if (!instance) instance = this;
    if (!scriptLocalizationUtils) scriptLocalizationUtils = Find<LocalizationUtils>();
    for (Speaker& speaker : characterArray) {
        // A source set in content is kept. If none is found, the row stays without one and its
        // lines run without sound, though still with their subtitles.
        if (!speaker.characterSource) speaker.characterSource = FindVoiceOf(speaker.characterName);
    }
}

PhraseManager::Speaker* PhraseManager::FindSpeaker(std::string_view name, bool evenIfMuted) {
    for (Speaker& speaker : characterArray) {
        // A muted row counts as missing for ordinary plays, which then end in Speak without a log
        // entry.
        if (speaker.characterName == name && (evenIfMuted || !speaker.mute)) return &speaker;
    }
    return nullptr;
}

Asset<AudioClip> PhraseManager::Speak(std::string_view name, int number, bool evenIfMuted) {
    // Read again at every play, so a change of language takes effect with the next line; 1 is used
    // when there is no LocalizationUtils. It comes before the speaker is looked up, so even a
    // muted play updates it for GetAudioClipForPhrase.
    CurrentLanguage = scriptLocalizationUtils ? scriptLocalizationUtils->languagePhraseId : 1;
    Speaker* speaker = FindSpeaker(name, evenIfMuted);
    if (!speaker) return {};
    const PhraseAndLanguage* line = VoiceLines::Line(name, number, static_cast<SetLanguage>(CurrentLanguage));
    if (!line) {
        Log::Warning("{} has no line {}", name, number);
        return {};
    }
    const Asset<AudioClip>& clip = line->phraseClip;
    if (speaker->faceAnimator && !line->faceClip.empty()) speaker->faceAnimator->Play(line->faceClip);
    if (speaker->characterSource) speaker->characterSource->PlayClip(clip);
    Log::Info("Line {}", VoiceLines::SubtitleKey(name, number));
    return clip;
}

void PhraseManager::SpeakWithSubtitle(std::string_view name, int number, bool evenIfMuted) {
    // An empty clip leaves the subtitle of an earlier line on screen, with its own timer still
    // running.
    if (const Asset<AudioClip> clip = Speak(name, number, evenIfMuted)) {
        subtitleCoroutine.Restart(*this, ShowSubtitle(VoiceLines::SubtitleKey(name, number), clip->Length()));
    }
}

void PhraseManager::PlayPhrase(std::string_view characterName, int phraseIndex) {
    Speak(characterName, phraseIndex, false);
}

void PhraseManager::PlayPhraseWithSubtitle(std::string_view characterName, int phraseIndex) {
    SpeakWithSubtitle(characterName, phraseIndex, false);
}

void PhraseManager::ForcePlayPhraseWithSubtitle(std::string_view characterName, int phraseIndex) {
    SpeakWithSubtitle(characterName, phraseIndex, true);
}

// The key is taken by value because the sequence outlives the caller's string.
Sequence PhraseManager::ShowSubtitle(std::string key, float seconds) {
    subtitles->SetText(key);
    scriptTranslator->TranslateText(*subtitles);
    subtitles->Owner().SetActive(true);
    co_await Seconds(seconds);
    HideSubtitle();
}

void PhraseManager::HideSubtitle() {
    subtitleCoroutine.Stop();
    subtitles->Owner().SetActive(false);
}

void PhraseManager::Silence(Speaker& speaker) {
    if (speaker.characterSource) speaker.characterSource->Stop();
    if (speaker.faceAnimator) speaker.faceAnimator->Play("Idle");
}

void PhraseManager::StopPhraseByCharacterName(std::string_view characterName) {
    // Finds a muted speaker too, since muting does not stop a line already playing.
    Speaker* speaker = FindSpeaker(characterName, true);
    if (!speaker) return;
    Silence(*speaker);
    // The subtitle is shared, so it goes even when it belongs to another speaker's line.
    HideSubtitle();
}

void PhraseManager::StopPhraseAndSubtitle() { StartSequence(StopDelay(kStopDelay)); }

Sequence PhraseManager::StopDelay(float delay) {
    co_await Seconds(delay);
    // The rows are visited after the wait, so a line started during the delay is silenced as well.
    for (Speaker& speaker : characterArray) Silence(speaker);
    HideSubtitle();
}

void PhraseManager::PausePhraseAndSubtitle() {
    for (const Speaker& speaker : characterArray) {
        if (speaker.characterSource && speaker.characterSource->IsPlaying()) speaker.characterSource->Pause();
    }
}

void PhraseManager::ResumePhraseAndSubtitle() {
    for (const Speaker& speaker : characterArray) {
        if (speaker.characterSource) speaker.characterSource->UnPause();
    }
}

void PhraseManager::MuteCharacter(std::string_view name, bool mute) {
    for (Speaker& speaker : characterArray) {
        if (speaker.characterName == name) speaker.mute = mute;
    }
}

Asset<AudioClip> PhraseManager::GetAudioClipForPhrase(std::string_view characterName, int phraseIndex) {
    // Muted speakers count, as this only looks the clip up. The language is whatever
    // CurrentLanguage holds; it is not read afresh here.
    if (!FindSpeaker(characterName, true)) return {};
    const auto* line = VoiceLines::Line(characterName, phraseIndex, static_cast<SetLanguage>(CurrentLanguage));
    return line ? line->phraseClip : nullptr;
}

void PhraseManager::CheckLine(const Component& user, std::string_view characterName, int phraseIndex) {
    // One test covers a missing row, a missing line and a line without a clip, since each gives an
    // empty result.
    if (GetAudioClipForPhrase(characterName, phraseIndex)) return;
    user.Mistake(
        fmt::format("there is no line {}, or no such speaker", VoiceLines::SubtitleKey(characterName, phraseIndex)));
}

void WakeUpPhrase::Describe(Type<WakeUpPhrase>& type) {
    type.Operation("PlayWakeUpPhrase", &WakeUpPhrase::PlayWakeUpPhrase);
}

}  // namespace tiptoe
