#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace tiptoe {

class Animator;
class AudioSource;
class LocalizationUtils;
class Text;
class Translator;

/// One speaker of the voice table: where the VoiceLines of that name are played.
struct DialogueManagerCharacterArray {
    static void Describe(Type<DialogueManagerCharacterArray>& type);

    std::string characterName;
    /// If left out: the source on an object "Voice" somewhere below an object of the character's name.
    Ref<AudioSource> characterSource;
    bool mute = false;
    Ref<Animator> faceAnimator;
};

/// Plays every spoken line of the game, and shows its subtitle.
class PhraseManager : public Component {
public:
    using Speaker = DialogueManagerCharacterArray;

    static void Describe(Type<PhraseManager>& type);
    static inline Ref<PhraseManager> instance;

    void OnCreate() override;

    // A line that the table lacks is logged; a name that no row has does nothing.
    void PlayPhrase(std::string_view characterName, int phraseIndex);
    void PlayPhraseWithSubtitle(std::string_view characterName, int phraseIndex);
    /// Also for a muted character.
    void ForcePlayPhraseWithSubtitle(std::string_view characterName, int phraseIndex);

    void StopPhraseByCharacterName(std::string_view characterName);
    void StopPhraseAndSubtitle();
    /// Silences everyone after the delay.
    Sequence StopDelay(float delay);
    void PausePhraseAndSubtitle();
    void ResumePhraseAndSubtitle();
    void MuteCharacter(std::string_view name, bool mute);

    /// Empty when there is no such line.
    Asset<AudioClip> GetAudioClipForPhrase(std::string_view characterName, int phraseIndex);
    const List<Speaker>& GetCharacterArray() const { return characterArray; }

    /// For the content check of whoever will play the line.
    void CheckLine(const Component& user, std::string_view characterName, int phraseIndex);

private:
    Speaker* FindSpeaker(std::string_view name, bool evenIfMuted);
    Asset<AudioClip> Speak(std::string_view name, int number, bool evenIfMuted);
    void SpeakWithSubtitle(std::string_view name, int number, bool evenIfMuted);
    Sequence ShowSubtitle(std::string key, float seconds);
    void HideSubtitle();
    static void Silence(Speaker& speaker);

    List<Speaker> characterArray;
    Ref<LocalizationUtils> scriptLocalizationUtils;
    Ref<Translator> scriptTranslator;
    /// The voice language of the last play.
    int CurrentLanguage = 1;
    Ref<Text> subtitles;
    SequenceSlot subtitleCoroutine;
};

/// Lets the wake-up cutscene play its one line.
class WakeUpPhrase : public Component {
public:
    static void Describe(Type<WakeUpPhrase>& type);

    void PlayWakeUpPhrase() { PhraseManager::instance->PlayPhrase("TimelineCamera", 0); }
    void OnCheckContent() override { PhraseManager::instance->CheckLine(*this, "TimelineCamera", 0); }
};

}  // namespace tiptoe
