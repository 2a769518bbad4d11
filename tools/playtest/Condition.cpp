/*
 * Turns the words of a script line into a function that answers with a Verdict: whether the
 * condition holds, and a finding that tells what was found. The words are used up once, at
 * parsing, while the returned function looks at the running game again at each call, which is what
 * lets Until and Always repeat it frame after frame. ParseCondition splits at "or", ParseAll at
 * "and", ParseTest picks a single test by its keyword, and a line with no such keyword is read as
 * a comparison of a value.
 */
#include "Condition.h"

#include <fstream>
#include <map>
#include <set>

#include "Failure.h"
#include "Targets.h"
#include "Value.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/scene/Find.h"
#include "engine/ui/Ui.h"

namespace tiptoe::playtest {
namespace {

constexpr float kUsualTolerance = 0.01f;

// Throws Missing because Poll in CheckVerbs.cpp catches that and waits on, so "until" can outlast
// a value that is not a number yet.
double AsNumber(const std::string& text) {
    const std::optional<double> number = ParseNumber(text);
    if (!number) throw Missing("\"{}\" is no number", text);
    return *number;
}

// Compares by value when both sides are numbers, exactly and without tolerance; otherwise the
// texts must match character for character. A computed fraction is better asked for with "near".
bool Equal(const std::string& found, const std::string& wanted) {
    const std::optional<double> a = ParseNumber(found), b = ParseNumber(wanted);
    return a && b ? *a == *b : found == wanted;
}

// Case matters, and an empty part is found in every text.
bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

template <class Order>
bool InOrder(const std::string& found, const std::string& wanted) {
    // Orders as numbers, never as texts: 10 > 9 holds here, though "10" sorts before "9" as a
    // text. A side that is no number ends in Missing.
    return Order()(AsNumber(found), AsNumber(wanted));
}

using Comparison = std::function<bool(const std::string& found, const std::string& wanted)>;

const NameMap<Comparison> kComparisons = {
    {"==", Equal},
    {"!=", std::not_fn(Equal)},
    {"<", InOrder<std::less<>>},
    {"<=", InOrder<std::less_equal<>>},
    {">", InOrder<std::greater<>>},
    {">=", InOrder<std::greater_equal<>>},
    {"contains", Contains},
};

Condition Compare(Value value, Comparison comparison, std::string wanted) {
    // Copies everything, as the function outlives this call. The value is read anew each time, but
    // the wanted text stays as it was parsed.
    return [=] {
        const std::string found = value.read();
        return Verdict{comparison(found, wanted), fmt::format("{} is {}", value.name, found)};
    };
}

Condition ParseComparison(Words& words) {
    const Value value = Value::Parse(words);
    for (const auto& [sign, comparison] : kComparisons) {
        if (!words.Accept(sign)) continue;
        // In quotes, "007" is a text and differs from 7.
        if (words.AtQuoted() && sign == "==") return Compare(value, std::equal_to<>(), words.Text("a text"));
        // Only "==" and "!=" heed the quotes: after "<" or another sign, a quoted number is still
        // compared as a number.
        if (words.AtQuoted() && sign == "!=") return Compare(value, std::not_equal_to<>(), words.Text("a text"));
        return Compare(value, comparison, words.Text("something to compare with"));
    }
    if (words.Accept("near")) {
        const std::string wanted = words.Text("a number");
        const float tolerance = words.Accept("+-") ? words.Number("a tolerance") : kUsualTolerance;
        // The bound counts as near: "near 3 +- 0.5" accepts 2.5 and 3.5. The wanted text becomes a
        // number only when the condition is asked, so a wrong one shows up then and not at
        // parsing.
        const auto isNear = [tolerance](const auto& a, const auto& b) {
            return std::abs(AsNumber(a) - AsNumber(b)) <= tolerance;
        };
        return Compare(value, isNear, wanted);
    }
    // A value with no sign after it must read "true" or "false". Anything else, such as 3, throws
    // instead of passing for false, which a "not" before it would turn into success.
    const auto isSet = [name = value.name](const std::string& found, const std::string& yes) {
        if (found != yes && found != "false") throw Failure("{} is {}, which needs a comparison", name, found);
        return found == yes;
    };
    return Compare(value, isSet, "true");
}

Condition Logged(const Game& game, std::string part) {
    // Holds the log by reference, so lines added after parsing count and the game must outlive the
    // condition. "forget log" empties the same list, after which older lines no longer match.
    return [&log = game.log, part] {
        const auto line = std::ranges::find_if(log, [&](const std::string& one) { return Contains(one, part); });
        if (line != log.end()) return Verdict{true, fmt::format("the log has \"{}\"", *line)};
        return Verdict{false, fmt::format("the log has no \"{}\"", part)};
    };
}

/// At any time so far, or within the last `seconds` played.
Condition TextSeen(const Game& game, std::string part, std::optional<float> seconds) {
    return [&game, part, seconds] {
        for (const auto& [text, when] : game.seen) {
            const float ago = game.SecondsPlayed() - when;
            // The age is worked out at each call: a text stamped 12 s and asked about at 14.5 s is
            // 2.5 s old, so "in 3" holds and "in 2" does not.
            if (Contains(text, part) && (!seconds || ago <= *seconds)) {
                return Verdict{true, fmt::format("\"{}\" was on the screen {:.1f} s ago", text, ago)};
            }
        }
        return Verdict{false, seconds ? fmt::format("no text with \"{}\" in the last {} s", part, *seconds)
                                      : fmt::format("no text with \"{}\" so far", part)};
    };
}

/// On the whole screen, or only on `widget` and its children.
Condition TextShown(std::string part, std::string widget) {
    return [part, widget] {
        // Looked up at each call and not at parsing, so the line may name a widget that is spawned
        // while it waits.
        const Object* within = widget.empty() ? nullptr : &ObjectNamed(widget);
        std::vector<std::string> texts;
        for (const Ui::VisibleText& visible : Ui::VisibleTexts()) {
            if (!within || visible.object->IsInside(*within)) texts.push_back(visible.text);
        }
        // Each text is searched by itself, so words spread over two widgets are not found as one.
        // The finding lists every text looked at, to show what stood there instead.
        const bool shown = std::ranges::any_of(texts, [&](const std::string& text) { return Contains(text, part); });
        return Verdict{
            shown, fmt::format("{} shows \"{}\"", within ? within->Path() : "the screen", fmt::join(texts, "\", \""))};
    };
}

Verdict AllLegible() {
    // Gathers all troubles, so that one failure names them all. A screen without texts holds.
    std::vector<std::string> troubles;
    for (const Ui::VisibleText& shown : Ui::VisibleTexts()) {
        if (!shown.trouble.empty()) {
            troubles.push_back(fmt::format("\"{}\" on {} {}", shown.text, shown.object->Path(), shown.trouble));
        }
    }
    if (troubles.empty()) return {true, "every text is legible"};
    return {false, fmt::to_string(fmt::join(troubles, "; "))};
}

/// Two texts on the screen that stand one over the other hide each other, whichever is drawn on top. A panel that
/// covers the play hides what is under it on purpose: ask this where the play is in view.
Verdict AllApart() {
    constexpr float kTouching = 1;
    const auto overlap = [&](const Area& one, const Area& other) {
        // The shared area must outlast the inset, so texts that merely touch at their edges do not
        // count as overlapping.
        return !one.IsEmpty() && !other.IsEmpty() && !one.Within(other).Inset(kTouching).IsEmpty();
    };
    std::vector<std::string> troubles;
    const std::vector<Ui::VisibleText> texts = Ui::VisibleTexts();
    for (size_t i = 0; i < texts.size(); ++i) {
        // Starting after i takes each pair once and no text with itself: three texts give 0-1, 0-2
        // and 1-2.
        for (size_t k = i + 1; k < texts.size(); ++k) {
            if (!overlap(texts[i].area, texts[k].area)) continue;
            troubles.push_back(fmt::format("\"{}\" on {} overlaps \"{}\" on {}", texts[i].text, texts[i].object->Path(),
                                           texts[k].text, texts[k].object->Path()));
        }
    }
    if (troubles.empty()) return {true, "no two texts overlap"};
    return {false, fmt::to_string(fmt::join(troubles, "; "))};
}

/// What the widget and its children show covers nothing on the screen that takes a press, nor any text; or, with
/// `from`, nothing that the other widget and its children show, such as a pointer. A layer over the whole screen, such
/// as the look area of a phone or a dimmed backdrop, counts on neither side.
Condition ClearOf(std::string path, std::optional<std::string> from) {
    return [path, from] {
        const Object& over = ObjectNamed(path);
        const Object* only = from ? &ObjectNamed(*from) : nullptr;
        const Vec2 screen = Device::Current().ScreenSize();
        const auto wholeScreen = [&](const Area& area) {
            return area.Size().x >= screen.x && area.Size().y >= screen.y;
        };
        // From the bottom up: what is drawn after a part of the widget lies over it, as the button on a banner does.
        struct Shown {
            const Object* object;
            Area area;
            size_t order;
            std::string what;
        };
        std::vector<Shown> covering, others;
        std::map<const Object*, size_t> orderOf;
        const std::vector<Ui::ShownWidget> widgets = Ui::ShownWidgets();
        for (size_t order = 0; order < widgets.size(); ++order) {
            const Ui::ShownWidget& shown = widgets[order];
            // Noted before whole-screen layers are skipped, so that a text drawn on such a layer
            // still has its place in the order.
            orderOf.emplace(shown.object, order);
            if (wholeScreen(shown.area)) continue;
            if (shown.object->IsInside(over)) {
                covering.push_back({shown.object, shown.area, order, {}});
            } else if (only ? shown.object->IsInside(*only) : shown.pressable) {
                others.push_back({shown.object, shown.area, order, shown.object->Path()});
            }
        }
        if (!only) {
            for (const Ui::VisibleText& text : Ui::VisibleTexts()) {
                if (text.area.IsEmpty() || wholeScreen(text.area) || text.object->IsInside(over)) continue;
                const auto order = orderOf.find(text.object);
                // A text whose object is not among the shown widgets gets order 0, the very
                // bottom, so every covering part counts as lying over it.
                others.push_back({text.object, text.area, order == orderOf.end() ? 0 : order->second,
                                  fmt::format("\"{}\" on {}", text.text, text.object->Path())});
            }
        }
        // With nothing to cover, the loops below would find no trouble and a hidden widget would
        // pass as clear, so this is a failure and not a verdict.
        if (covering.empty()) throw Failure("{} shows nothing to cover anything with", over.Path());
        if (only && others.empty()) throw Failure("{} shows nothing", only->Path());
        std::vector<std::string> troubles;
        std::set<std::string> covered;
        for (const Shown& other : others) {
            for (const Shown& part : covering) {
                // A part drawn earlier lies beneath: a banner of order 4 does not cover its button
                // of order 5, but does cover one of order 3 where they overlap.
                if (part.order < other.order || other.area.Within(part.area).Inset(1).IsEmpty()) continue;
                // The set reports each control or text once, even if it is listed twice under the
                // same description.
                if (covered.insert(other.what).second) troubles.push_back(fmt::format("it covers {}", other.what));
                break;
            }
        }
        if (troubles.empty()) {
            return Verdict{true, fmt::format("{} covers none of the {} {} on the screen", over.Path(), others.size(),
                                             only ? "parts of " + only->Path() : std::string("controls and texts"))};
        }
        return Verdict{false, over.Path() + ": " + fmt::to_string(fmt::join(troubles, "; "))};
    };
}

// The quality is kept as a view, so pass a literal that outlives the condition. The test is a
// plain function pointer, which only a lambda without captures converts to.
Condition ObjectIs(std::string_view quality, std::string path, bool (*test)(const std::string& path)) {
    return [=] {
        const bool holds = test(path);
        return Verdict{holds, fmt::format("{} is {}{}", path, holds ? "" : "not ", quality)};
    };
}

/// Some line of a file that the game keeps in its data folder has the text, such as an event of analytics.jsonl.
Condition FileHas(std::string name, std::string part) {
    // Checked at parsing, so a bad name fails at once instead of reading as a file not yet
    // written. An absolute path would replace the data folder when joined to it below.
    if (name.empty() || name == "." || name == ".." || name.find('/') != name.npos)
        throw Failure("\"{}\" is no file of the data folder", name);
    return [name = std::move(name), part = std::move(part)] {
        // Opened anew at each call, so lines written later are found, and a file that does not
        // exist yet is simply a condition that does not hold.
        std::ifstream file(DataFolder::Path() / name);
        if (!file) return Verdict{false, fmt::format("the data folder has no {}", name)};
        for (std::string line; std::getline(file, line);) {
            if (line.find(part) != line.npos) return Verdict{true, fmt::format("{} has {}", name, line)};
        }
        return Verdict{false, fmt::format("no line of {} has \"{}\"", name, part)};
    };
}

/// The player sees that point of the thing: it is drawn there, nothing solid stands before it, and no widget shows over
/// it but for a layer over the whole screen, such as a phone's look area.
Condition InSight(std::string path, std::optional<Vec3> local) {
    return [path, local] {
        // Stands outside the try, so an error in finding the object escapes instead of becoming
        // "not in sight", which "not visible world" would count as success.
        const Object& object = ObjectNamed(path);
        try {
            const Vec2 pixel = PixelOf(object, local);
            const Vec2 screen = Device::Current().ScreenSize();
            for (const Ui::ShownWidget& shown : Ui::ShownWidgets()) {
                const bool wholeScreen = shown.area.Size().x >= screen.x && shown.area.Size().y >= screen.y;
                if (wholeScreen || !shown.area.Contains(pixel)) continue;
                return Verdict{false, fmt::format("{} is under {}", object.Path(), shown.object->Path())};
            }
            // Reports by throwing; the catch turns that into a verdict, which "not" can then
            // reverse.
            ExpectInSight(object, local, pixel);
        } catch (const Failure& failure) {
            return Verdict{false, failure.what()};
        }
        return Verdict{true, fmt::format("{} is in sight", object.Path())};
    };
}

Condition ParseTest(const Game& game, Words& words) {
    if (words.Accept("no") || words.Accept("not")) {
        // Applies to the next test alone: "not A and B" means (not A) and B. The finding is kept
        // as it is, since it tells the state found and not whether that was wished for.
        return [test = ParseTest(game, words)] {
            const Verdict verdict = test();
            return Verdict{!verdict.holds, verdict.finding};
        };
    }
    if (words.Accept("log")) return Logged(game, words.Text("a text"));
    if (words.Accept("text")) {
        // Taken in a statement of its own, because C++ leaves the order of call arguments open and
        // the text must be read before "on" is looked for. The other tests with an optional ending
        // do the same.
        std::string part = words.Text("a text");
        return TextShown(std::move(part), words.Accept("on") ? words.Text("a widget") : "");
    }
    if (words.Accept("seen")) {
        std::string part = words.Text("a text");
        return TextSeen(game, std::move(part),
                        words.Accept("in") ? std::optional(words.Number("seconds")) : std::nullopt);
    }
    if (words.Accept("file")) {
        std::string name = words.Text("a file name");
        words.Expect("has");
        return FileHas(std::move(name), words.Text("a text"));
    }
    if (words.Accept("legible")) return AllLegible;
    if (words.Accept("apart")) return AllApart;
    if (words.Accept("clear")) {
        words.Expect("of");
        std::string over = words.Text("a widget");
        return ClearOf(std::move(over), words.Accept("from") ? std::optional(words.Text("a widget")) : std::nullopt);
    }
    if (words.Accept("object")) {
        // Null is an answer here, so "no object X" can hold. ObjectNamed, used by the tests below,
        // returns a reference and cannot tell of absence that way.
        return ObjectIs("there", words.Text("an object"), [](auto& path) { return FindObject(path, true) != nullptr; });
    }
    if (words.Accept("active")) {
        return ObjectIs("active", words.Text("an object"), [](auto& path) { return ObjectNamed(path).IsActive(); });
    }
    if (words.Accept("visible")) {
        if (words.Accept("world")) {
            std::string path = words.Text("an object");
            return InSight(std::move(path),
                           words.Accept("at") ? std::optional(words.Triple("a point of it")) : std::nullopt);
        }
        return ObjectIs("visible", words.Text("a widget"), [](auto& path) { return Ui::IsVisible(ObjectNamed(path)); });
    }
    return ParseComparison(words);
}

/// The first decides alone when its verdict is `decisive`: false for "and", true for "or".
Condition Join(Condition first, Condition second, bool decisive) {
    return [=] {
        const Verdict one = first();
        // The second condition is then not asked at all, so it cannot throw either. Otherwise the
        // first no longer matters and the second settles the result: for "or", false then true
        // gives true.
        if (one.holds == decisive) return one;
        const Verdict two = second();
        return Verdict{two.holds, one.finding + ", and " + two.finding};
    };
}

Condition ParseAll(const Game& game, Words& words) {
    const Condition first = ParseTest(game, words);
    // The first test is parsed before "and" is looked for, and the rest by recursion, so a chain
    // of any length is asked from left to right.
    return words.Accept("and") ? Join(first, ParseAll(game, words), false) : first;
}

}  // namespace

Condition ParseCondition(const Game& game, Words& words) {
    const Condition first = ParseAll(game, words);
    // "or" binds more loosely than "and": "A or B and C" means A or (B and C). Words left over are
    // not refused here, because Until goes on to read "within" and Always "for"; a caller that
    // wants nothing more checks the end itself.
    return words.Accept("or") ? Join(first, ParseCondition(game, words), true) : first;
}

}  // namespace tiptoe::playtest
