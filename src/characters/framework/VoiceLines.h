#pragma once

#include "engine/audio/AudioClip.h"

namespace tiptoe {

/// A line of the voice table. Content may give just its number.
struct PhraseNumData {
    static void Describe(Type<PhraseNumData>& type);
    void Read(const Node& node, Reader& reader);

    int numPhrase = 0;
    /// A tag: the different-key plays avoid recent ones, and gestures are chosen by it.
    std::string key;
    bool ignoreMute = false;
};

/// What is heard and seen of one line in one language.
struct PhraseAndLanguage {
    static void Describe(Type<PhraseAndLanguage>& type);

    /// Without one, the words are murmured.
    Asset<AudioClip> phraseClip;
    /// Only for a line that is never subtitled; any other has its words in the phrase table.
    std::string words;
    /// A state of the speaker's face animator.
    std::string faceClip;
};

/// The voice languages. English serves for every language but Russian.
enum class SetLanguage { Rus, Eng };

/// All that one character says, under the character's name. Its lines are the rows of the phrase table whose key is a
/// number and that name, such as 255Mom, and its `recordings`.
class VoiceLines {
public:
    static constexpr std::string_view kFolder = "voices";
    static void Describe(Type<VoiceLines>& type);
    static std::string SubtitleKey(std::string_view name, int number);

    /// Null when there is no such character or line.
    static const PhraseAndLanguage* Line(std::string_view name, int number, SetLanguage language);
    /// Reports every group that lists a line which its character lacks.
    static void CheckAll();

    NameMap<List<PhraseNumData>> groups;

private:
    struct DialogueManagerArray {
        /// By SetLanguage.
        std::array<PhraseAndLanguage, 2> phrases;
    };

    std::optional<DialogueManagerArray> Record(std::string_view name, int number) const;

    Voice voice;
    /// By line number.
    NameMap<PhraseAndLanguage> recordings;
    /// The lines asked for so far.
    std::map<int, DialogueManagerArray> characterPhrases;
};

}  // namespace tiptoe
