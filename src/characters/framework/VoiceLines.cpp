/*
 * Looks up what a character says for a numbered line, building the line on its first request and
 * keeping it inside the character's own asset. Line loads the asset by name and turns to Record
 * for a number not yet held; Record prefers a recording and otherwise makes speech from the words
 * in the localisation table. CheckAll takes the same path for the lines listed in groups, so it
 * fills that store too.
 */
#include "characters/framework/VoiceLines.h"

#include "core/localisation/Localization.h"
#include "engine/describe/Type.h"

namespace tiptoe {

void PhraseNumData::Describe(Type<PhraseNumData>& type) {
    using T = PhraseNumData;
    type.Field("numPhrase", &T::numPhrase).Field("key", &T::key).Field("ignoreMute", &T::ignoreMute);
}

void PhraseNumData::Read(const Node& node, Reader& reader) {
    // A bare number in content sets numPhrase alone; key and ignoreMute keep their defaults.
    if (node.IsText()) return reader.Read(node, numPhrase);
    TypeOf<PhraseNumData>().Read(this, node, reader);
}

void PhraseAndLanguage::Describe(Type<PhraseAndLanguage>& type) {
    using T = PhraseAndLanguage;
    type.Field("phraseClip", &T::phraseClip).Field("words", &T::words).Field("faceClip", &T::faceClip);
}

void VoiceLines::Describe(Type<VoiceLines>& type) {
    type.Field("voice", &VoiceLines::voice).Field("groups", &VoiceLines::groups);
    type.Field("recordings", &VoiceLines::recordings);
}

std::string VoiceLines::SubtitleKey(std::string_view name, int number) { return fmt::format("{}{}", number, name); }

const PhraseAndLanguage* VoiceLines::Line(std::string_view name, int number, SetLanguage language) {
    const Asset<VoiceLines> lines = Assets::Load<VoiceLines>(name);
    if (!lines) return nullptr;
    if (!lines->characterPhrases.contains(number)) {
        std::optional<DialogueManagerArray> line = lines->Record(name, number);
        // A failed lookup is not stored, so the next request searches the table again.
        if (!line) return nullptr;
        lines->characterPhrases[number] = std::move(*line);
    }
    return &lines->characterPhrases[number].phrases.at(static_cast<size_t>(language));
}

void VoiceLines::CheckAll() {
    for (const auto& [name, node] : Content::Entries(kFolder)) {
        for (const auto& [group, lines] : Assets::Load<VoiceLines>(name)->groups) {
            for (const PhraseNumData& line : lines) {
                // Asking for English is enough, since Record rejects the whole line when either
                // language ends up without clip and words.
                if (Line(name, line.numPhrase, SetLanguage::Eng)) continue;
                ReportMistake(node["groups"][group].Where(), "there is no line " + SubtitleKey(name, line.numPhrase));
            }
        }
    }
}

std::optional<VoiceLines::DialogueManagerArray> VoiceLines::Record(std::string_view name, int number) const {
    DialogueManagerArray line;
    if (const auto given = recordings.find(std::to_string(number)); given != recordings.end()) {
        line.phrases.fill(given->second);
    }
    const auto& rows = Localization::Parsed();
    const std::string key = SubtitleKey(name, number);
    // A usable row has at least three cells, the key and two languages, so the index below, 2 at
    // most, stays inside it.
    const auto row = std::ranges::find_if(
        rows, [&](const auto& cells) { return cells.size() > line.phrases.size() && cells.front() == key; });
    for (size_t language = 0; language < line.phrases.size(); ++language) {
        PhraseAndLanguage& phrase = line.phrases[language];
        if (phrase.phraseClip) continue;
        // The table begins with the two voice languages, in the same order.
        if (row != rows.end()) phrase.words = (*row)[language + 1];
        if (phrase.words.empty()) return std::nullopt;
        phrase.phraseClip = AudioClip::Speech(phrase.words, voice);
    }
    return line;
}

}  // namespace tiptoe
