#pragma once

#include "characters/framework/VoiceLines.h"
#include "engine/scene/Component.h"

namespace tiptoe {

struct PhraseData {
    static void Describe(Type<PhraseData>& type);

    std::string name;
    List<PhraseNumData> numPhrases;
};

/// A character's lines in named groups, from which one is drawn without repeating the last.
class PhraseGroup : public Component {
public:
    static void Describe(Type<PhraseGroup>& type);

    void OnCheckContent() override;

    void PlayPhraseName(std::string_view name) { PlayAny(name, true); }
    void PlayPhraseWithoutSubtitles(std::string_view name) { PlayAny(name, false); }
    /// Avoids the keys of the last two lines played this way; says nothing when it draws only those.
    void PlayDifrentKeyPhraseName(std::string_view name) { PlayDifferentKey(name, true); }
    void PlayDifrentKeyPhraseWithoutSubtitles(std::string_view name) { PlayDifferentKey(name, false); }

    /// For the content check of whoever will play the group.
    void CheckGroup(const Component& user, std::string_view name) const;

    /// The speaker's name in the voice table.
    std::string nameGroup;
    /// Of the last line chosen.
    std::string currentKey;
    /// How long the last line of an ordinary play lasts.
    float phraseTime = 0;

private:
    const List<PhraseNumData>* FindGroup(std::string_view name) const;
    const List<PhraseNumData>* GroupToPlay(std::string_view name) const;
    void PlayAny(std::string_view name, bool withSubtitle);
    void PlayDifferentKey(std::string_view name, bool withSubtitle);
    void Play(const PhraseNumData& line, bool withSubtitle, bool evenIfMuted);

    /// Groups of this component's own; they come before those of the speaker's VoiceLines.
    List<PhraseData> PhrasesGroup;
    int lastPlayedPhraseNumber = -1;
    /// Oldest first.
    List<std::string> playedKeys;
};

}  // namespace tiptoe
