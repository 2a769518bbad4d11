// The keyboard, and the mouse as the head's control.

#include "Verbs.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Cursor.h"

namespace tiptoe::playtest {
namespace {

// A key's own name is tried first, then the name with Digit before it, so that a script can write
// 3 for Digit3.
Key KeyNamed(std::string_view name) {
    std::optional<Key> key = EnumFromName<Key>(name);
    if (!key) key = EnumFromName<Key>(fmt::format("Digit{}", name));
    if (!key) throw Failure("there is no key \"{}\"", name);
    return *key;
}

/// One key, or several joined by +. The change shows after one frame.
void SetKeys(std::string_view names, bool held) {
    for (std::string_view name : Split(names, '+')) InputFeed::SetKey(KeyNamed(name), held);
}

void Tap(Game& game, Words& words) {
    const std::string keys = words.Text("a key");
    SetKeys(keys, true);
    // Without a time the key is still down for one frame, as Play runs at least one. The frame
    // after the release lets the game see the key come up before the next line.
    game.Play(words.AtEnd() ? 0 : words.Seconds());
    SetKeys(keys, false);
    game.Frames();
}

template <bool held>
void Change(Game& game, Words& words) {
    // A held key stays down over the lines that follow until something releases it.
    SetKeys(words.Text("a key"), held);
    game.Frames();
}

void TypeText(Game& game, Words& words) {
    if (!Input::IsTextEntry()) throw Failure("no text field has the focus");
    InputFeed::Text(words.Rest());
    game.Frames();
}

void Look(Game& game, Words& words) {
    if (!Cursor::IsCaptured()) throw Failure("the mouse is not captured, so it does not look around");
    const Vec2 counts = words.Pair("mouse counts right and up");
    // The movement is shared out evenly over the frames: 90 counts in the usual 0.3 s are 5 counts
    // in each of 18 frames. The total stays the same whatever the time.
    const int frames = Game::FramesIn(words.Accept("over") ? words.Seconds() : Game::kUsualGesture);
    for (int frame = 0; frame < frames; ++frame) {
        InputFeed::MouseMotion(counts / static_cast<float>(frames));
        game.Frames();
    }
}

void Wheel(Game& game, Words& words) {
    InputFeed::Wheel(words.Number("notches"));
    game.Frames();
}

}  // namespace

VerbList KeyVerbs() {
    return {
        {"key", "KEY[+KEY] [SECONDS]", Tap},       {"hold", "KEY[+KEY]", Change<true>},
        {"release", "KEY[+KEY]", Change<false>},   {"type", "TEXT", TypeText},
        {"look", "RIGHT UP [over SECONDS]", Look}, {"wheel", "NOTCHES", Wheel},
    };
}

}  // namespace tiptoe::playtest
