// Letting time pass, and looking at what came of it.

#include "Ads.h"
#include "Condition.h"
#include "Value.h"
#include "Verbs.h"

namespace tiptoe::playtest {
namespace {

constexpr float kUsualPatience = 10;
/// The most that the ads of one line may hold the game before its own wait counts on regardless.
constexpr float kLongestAdHold = 60;

void Wait(Game& game, Words& words) { game.Play(words.Seconds()); }

void Expect(Game& game, Words& words) {
    const Condition condition = ParseCondition(game, words);
    words.ExpectEnd();
    if (const Verdict verdict = condition(); !verdict.holds) throw Failure("{}", verdict.finding);
}

/// What is waited for may have yet to be loaded or spawned.
Verdict Poll(const Condition& condition) {
    try {
        return condition();
    } catch (const Missing& missing) {
        return {false, missing.what()};
    }
}

void Until(Game& game, Words& words) {
    const Condition condition = ParseCondition(game, words);
    const float patience = words.Accept("within") ? words.Seconds() : kUsualPatience;
    words.ExpectEnd();
    // While an ad holds the game, what the line waits for is held too: a player counts his patience from its close.
    int heldFramesLeft = Game::FramesIn(kLongestAdHold);
    for (int framesLeft = Game::FramesIn(patience);;) {
        const Verdict verdict = Poll(condition);
        if (verdict.holds) return;
        if (framesLeft == 0) throw Failure("after {} s, {}", patience, verdict.finding);
        if (game.closesAds && IsAdInTheWay() && heldFramesLeft > 0) {
            --heldFramesLeft;
        } else {
            --framesLeft;
        }
        game.Frames();
    }
}

void Always(Game& game, Words& words) {
    const Condition condition = ParseCondition(game, words);
    words.Expect("for");
    const int frames = Game::FramesIn(words.Seconds());
    for (int frame = 0; frame <= frames; ++frame) {
        if (frame > 0) game.Frames();
        if (const Verdict verdict = condition(); !verdict.holds) {
            throw Failure("after {:.2f} s, {}", static_cast<float>(frame) / Game::kFrameRate, verdict.finding);
        }
    }
}

void Print(Game&, Words& words) {
    while (!words.AtEnd()) {
        if (words.AtQuoted()) {
            fmt::print("{}\n", words.Text("a text"));
        } else {
            const Value value = Value::Parse(words);
            fmt::print("{} = {}\n", value.name, value.read());
        }
    }
}

void Remember(Game& game, Words& words) {
    const std::string name = words.Text("a name");
    game.remembered[name] = Value::Parse(words).read();
}

void Forget(Game& game, Words& words) {
    words.Expect("log");
    game.log.clear();
}

}  // namespace

VerbList CheckVerbs() {
    return {
        {"wait", "SECONDS", Wait},
        {"expect", "CONDITION", Expect},
        {"until", "CONDITION [within SECONDS]", Until},
        {"always", "CONDITION for SECONDS", Always},
        {"print", "VALUE|\"TEXT\"...", Print},
        {"remember", "NAME VALUE", Remember},
        {"forget", "log", Forget},
    };
}

}  // namespace tiptoe::playtest
