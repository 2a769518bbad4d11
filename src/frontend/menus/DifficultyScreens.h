#pragma once

#include "engine/scene/Component.h"

namespace tiptoe {

class Button;
class Text;

/// Chooses the difficulty of the next game and goes into the house; Back returns to the customisation.
class DifficultyScreen : public Component {
public:
    void OnStart() override;

    /// Stores the difficulty and opens the house.
    void Choose(int difficulty);
    void Back();
    void RateUs();

protected:
    template <class T>
    static void DescribeScreen(Type<T>& type);
    /// The event that says the screen was opened.
    virtual std::string_view OpenedEvent() const { return "Difficulty Selection"; }
    /// Whether the screen's buttons play the click before they act.
    virtual bool ClicksFirst() const { return true; }
};

/// A screen of plain buttons, one for each difficulty.
class SelectDifficulty : public DifficultyScreen {
public:
    static void Describe(Type<SelectDifficulty>& type);

private:
    std::string_view OpenedEvent() const override { return "Selection Of Difficulty"; }
};

class DifficultySelectioNormal : public DifficultyScreen {
public:
    static void Describe(Type<DifficultySelectioNormal>& type);
};

/// One card of the card screen.
struct OutlineDifficulty {
    static void Describe(Type<OutlineDifficulty>& type);

    std::string HeaderString;
    Ref<Object> OutLines, Inlines, Details_part;
};

/// A card for each difficulty; the one recommended for the player's age is open first, and the start button starts
/// the open one.
class DiffcultySelection : public DifficultyScreen {
public:
    static void Describe(Type<DiffcultySelection>& type);

    void OnStart() override;
    void SetTextByAge();
    void OpenByIndex(int index);
    /// The recommended card: the stored age band's, or the first for an age that has no card.
    int RecommendedCard() const;

private:
    bool ClicksFirst() const override { return false; }
    void ResetCards();
    void Open(int card, int recommended);

    List<OutlineDifficulty> OutLines;
    Ref<Text> HeaderText;
    Ref<Button> StartBtn;
};

}  // namespace tiptoe
