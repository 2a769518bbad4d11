/*
 * Checks the phrase table on its own, then a menu that translates itself, then the content checks
 * that look for phrases the table lacks. A table is parsed from text with one phrase to a row, and
 * a phrase is translated by finding its row and taking the cell of the wanted language. The chosen
 * language is kept in Prefs, so it outlives a reopened menu.
 */
#include "core/localisation/Localization.h"

#include "core/localisation/LocalizationUtils.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Dropdown.h"
#include "support/TestRun.h"

namespace tiptoe {
namespace {

using enum LanguageType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

TEST(PhraseTable, FindsARowByAnyCellInAnyCase) {
    // Cells are the key, then Russian, English and German. The empty line is skipped, and the two
    // characters \n inside a cell stand for a line break.
    const PhraseTable table(
        "door|Дверь|Door|Tür\nlate|Поздно|Late|TÜR\n\nnote|Раз\\nдва|One\\ntwo\n07|семь|seven\n7|x|y");
    // "TÜR" is in two rows and the first wins. An unknown phrase comes back unchanged, but a
    // missing cell or a language out of range gives an empty text. "7" stays "7" although a row
    // has that key, while "07" is looked up.
    const struct {
        std::string_view phrase;
        LanguageType language;
        std::string_view expected;
    } cases[] = {
        {"door", de, "Tür"}, {"ДВЕРЬ", eng, "Door"},         {"TÜR", ru, "Дверь"}, {"one\nTWO", ru, "Раз\nдва"},
        {"7", eng, "7"},     {"07", eng, "seven"},           {"Cat", ru, "Cat"},   {"", eng, ""},
        {"note", de, ""},    {"door", LanguageType(-1), ""},
    };
    for (const auto& each : cases) EXPECT_EQ(table.Translate(each.phrase, each.language), each.expected) << each.phrase;
}

TEST(PhraseTable, ReportsMissingCellsAndCellsThatSelectAnotherRow) {
    const PhraseTable table(
        "one|a|b|c|d|e|f|g|h|i|j|k\n\n"
        "same|a|b|c|d|e|f|g|h|i|j|k\n"
        "short|l|m\n"
        "gap|n|o||p|q|r|s|t|u|v|w\n"
        "clash|x|y|z|A|1|2|3|4|5|6|7\n");
    std::vector<std::string> found;
    for (const auto& [line, message] : table.Mistakes()) found.push_back(fmt::format("{}: {}", line, message));
    EXPECT_THAT(found, ElementsAre("4: 'short' has 3 cells, not 12", "5: 'gap' has no de cell",
                                   "6: the fr cell 'A' would select line 1 ('one')"));
}

TEST(PhraseTable, ReportsBlankEdgesAndCellsLeftInAnotherScriptOrInEnglish) {
    const PhraseTable table(
        "door|Дверь|Door|Tür|Porte|Puerta|Porta|दरवाज़ा|门|ドア|문|Pintu\r\n"
        "lamp|Лампа|Lamp|Lampe|Lampe|Lámpara|Lâmpada|Lamp|灯|ランプ|램프|Lampu\n"
        "walk|Идти|Walk|Gehen|Marcher|Andar|Andar|चलो|F1 行走|F1 歩く|F1 걷기|Jalan\n"
        "WASD|WASD|WASD|WASD|WASD|WASD|WASD|WASD|WASD|WASD|WASD|WASD\n"
        " cup|Чашка|Cup|Tasse|Tasse|Taza|Xícara|कप|杯子|コップ|컵|Cangkir\n"
        "left|Не здесь|Not in here|Not in here|Pas ici|No aquí|Aqui não|यहाँ नहीं|不在这儿|ここじゃない|여기 없어|Tidak "
        "di sini");
    std::vector<std::string> found;
    for (const auto& [line, message] : table.Mistakes()) found.push_back(fmt::format("{}: {}", line, message));
    EXPECT_THAT(found, ElementsAre("1: the id cell of 'door' begins or ends with a blank",
                                   "2: the hi cell 'Lamp' has no letter of its script",
                                   "5: the key cell of ' cup' begins or ends with a blank",
                                   "6: the de cell of 'left' is still the English"));
}

// Label starts inactive, so the tests also show that a hidden text is translated. The Japanese
// event is what makes it active.
constexpr std::string_view kMenu = R"(
- name: Menu
  Canvas:
  Translator: { dropDowns: [List] }
  LocalizationUtils:
  ChangeRectPosXOnLanguage: { localizationUtils: ., rectTransform: Label }
  EventOnChangeLanguage: { localizationUtils: ., onJa: [Label:Object.SetActive: true] }
  children:
    - { name: Label, active: false, Widget: , Text: { text: Easy } }
    - { name: List, Dropdown: { options: [Hard] } }
)";

TEST(Localization, TheDeviceChoosesOnceAndThePlayerEverAfter) {
    TestRun run;
    // Set before the menu opens, because with no stored choice the device's language is taken
    // then.
    Device::Current().language = "de";
    run.OpenText(kMenu);
    run.Frames();
    EXPECT_EQ(run.Get<Text>("Label").GetText(), "Leicht");

    run.Get<LocalizationUtils>().SetLanguage(static_cast<int>(ja));
    EXPECT_EQ(run.Get<Text>("Label").GetText(), "かんたん");
    EXPECT_THAT(run.Get<Dropdown>().options, ElementsAre("むずかしい"));
    EXPECT_EQ(run.Get<Widget>("Label").AnchoredPosition().x, 176);
    EXPECT_TRUE(run["Label"].IsActive());

    // The device still says German, so Japanese can come only from the stored choice.
    run.OpenText(kMenu);
    run.Frames();
    auto& utils = run.Get<LocalizationUtils>();
    EXPECT_EQ(utils.languageId, static_cast<int>(ja));

    // Indonesian is the last language, so the next one wraps round to 0, Russian.
    utils.SetLanguage(static_cast<int>(id));
    utils.NextLanguage();
    EXPECT_EQ(run.Get<Text>("Label").GetText(), "Легко");
    EXPECT_EQ(Prefs::GetInt("Language", -1), 0);
}

TEST(Localization, TheContentCheckFindsAShownTextThatIsNotInTheTable) {
    // The `for` makes one Label for each of the four texts. A time of day and a single letter need
    // no row, which leaves one mistake.
    TestRun run(R"(
    - name: Menu
      Translator:
      children:
        - { for: { text: [Easy, "12:30", E, Zzyzx road] }, name: Label, Text: { text: $text } }
    )");
    Run::Current().CheckScene();
    EXPECT_THAT(Mistakes(), ElementsAre(HasSubstr("'Zzyzx road' is not in")));
    EXPECT_EQ(run.TakeFaults(), 1);
}

TEST(Localization, TheContentCheckFindsAKeyThatCodeAsksForAndAKeyShownUntranslated) {
    // Every level's texts but one.
    std::string table;
    for (const char* level : {"Practice", "Easy", "Normal", "Hard", "Extreme", "Challenge"}) {
        // A level asks for three keys: Easy, EasyDescription and DifficultEasy, for example. Rows
        // are written with all twelve cells, so the missing DifficultHard is the sole gap.
        for (const std::string key :
             {std::string(level), level + std::string("Description"), "Difficult" + std::string(level)}) {
            if (key != "DifficultHard") table += fmt::format("{0}|{0} ru|{0} en|d|f|e|p|h|z|j|k|i\n", key);
        }
    }
    table +=
        "promptUse|Использовать|Use|d|f|e|p|h|z|j|k|i\nWASD|WASD|WASD|WASD|WASD|WASD|WASD|WASD|WASD|WASD|WASD|WASD";
    TestRun run;
    // Parsed before the menu opens, so that its components find this table and not the shipped
    // one.
    Localization::ParseText(table);
    run.OpenText(R"(
    - name: Menu
      Canvas:
      LocalizationUtils:
      children:
        - { name: Levels, Translator: { dropDowns: [.] }, Dropdown: , Text: , DifficultyLevel: { translator: ., difficultyDropdown: ., description: ., difficultInfo: . } }
        - { for: { text: [promptUse, Use, WASD] }, name: $text, Text: { text: $text } }
        - { name: Choices, Dropdown: { options: [Use, promptUse] } }
    )");
    run.Frames();
    Run::Current().CheckScene();
    // No text in the scene shows DifficultHard; it is found because DifficultyLevel asks for it.
    // "Use" passes as an English cell and WASD because its key and its texts are the same, but
    // promptUse would reach the player as a bare key.
    EXPECT_THAT(Mistakes(), UnorderedElementsAre(HasSubstr("'DifficultHard' is not in"),
                                                 HasSubstr("Text on /Menu/promptUse: 'promptUse' is a key"),
                                                 HasSubstr("Dropdown on /Menu/Choices: 'promptUse' is a key")));
    EXPECT_EQ(run.TakeFaults(), 3);
}

TEST(Localization, TheHouseCheckFindsEveryPhraseThatCodeAsksForAndTheContentLacks) {
    // An entry gives the file, the text to replace, its replacement and the complaint expected.
    // The leading line break ties a key to the start of its row: "\n7Friend|" cannot hit a row
    // 17Friend. The graphics entry changes a Russian cell instead of a key, because that phrase is
    // looked up by its Russian text.
    const ContentDamage damages[] = {
        {"Localization/Localization.txt", "\nend3|", "\nend03|", "'end3' is not in"},
        {"Localization/Localization.txt", "\nExtremeDescription|", "\nExtremeDesc|", "'ExtremeDescription' is not in"},
        {"Localization/Localization.txt", "\nfullInventory|", "\nfullInventar|", "'fullInventory' is not in"},
        {"Localization/Localization.txt", "\ncolorRed|", "\ncolourRed|", "'colorRed' is not in"},
        {"Localization/Localization.txt", "|Графика: низкие|", "|Графика: низкая|", "'Графика: низкие' is not in"},
        {"Localization/Localization.txt", "\n7Friend|", "\n907Friend|", "there is no line 7Friend"},
        {"Localization/Localization.txt", "\n34Player|", "\n934Player|", "there is no line 34Player"},
    };
    ExpectTheHouseCheckFinds(damages);
}

}  // namespace
}  // namespace tiptoe
