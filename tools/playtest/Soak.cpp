#include "Soak.h"

#include <map>
#include <random>

#include "Pilot.h"
#include "Verbs.h"
#include "characters/parents/Parent.h"
#include "core/interactions/Interactable.h"
#include "core/inventory/Item.h"
#include "core/player/FP_Control.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "flow/GameManager.h"
#include "frontend/rewards/WheelManager.h"
#include "minigame/game/VeskGameController.h"
#include "minigame/interactions/VeskInteractable.h"
#include "minigame/inventory/VeskInventory.h"
#include "prank/PrankItem.h"
#include "prank/Teacher.h"
#include "world/props/Computer.h"

namespace tiptoe::playtest {
namespace {

constexpr int kDifficulties = 6;
/// Every run begins with this long in the prank mode, or longer until a prank has begun.
constexpr float kPrankSeconds = 90;
/// A run at least this long must have played every mode.
constexpr float kEveryModeWithin = 8;
constexpr std::string_view kBodyParts[] = {"Head", "Chest", "ArmL", "ArmR"};
constexpr std::string_view kProps[] = {"PrankPie", "PrankBuzzer", "Ice"};
constexpr float kStuckAfter = 30, kFrozenAfter = 180, kLeastProgress = 0.3f, kBelowTheWorld = -20;
/// Whichever of these is on the screen gets the game going again.
constexpr std::string_view kWaysOn[] = {"Start",           "Skip",   "Skip Ending", "Close Settings",
                                        "Close Languages", "Resume", "Vesk Play"};
/// The buttons that play the computer's game again after each of its ends.
constexpr std::string_view kVeskAgain[] = {"Gone Again", "Over Roof Again", "Vesk Again"};

constexpr std::string_view kLanguages[] = {"English", "Russian", "German",   "French", "Spanish",   "Portuguese",
                                           "Hindi",   "Chinese", "Japanese", "Korean", "Indonesian"};

/// The customisation's tabs that he dresses the child from, and how many things each holds.
struct Wardrobe {
    std::string_view tab, panel;
    int items = 0;
};
constexpr Wardrobe kWardrobes[] = {{"Outfit", "Outfits", 6}, {"Trousers", "Trousers", 4}, {"Glasses", "Glasses", 4}};

/// The panels that using something opens: the close button of each, and the keys in it to press at random.
struct Panel {
    std::string_view close, key;
    int keys = 0;
    std::string_view confirm;
};
constexpr Panel kPanels[] = {{"Close Console", "Console Key {}", 10, "Check Code"},
                             {"Close Pin", "Pin {}", 9, "Pin Check"},
                             {"Close Safe", "Safe Color {}", 4, "Color Names"},
                             {"Close Cube"},
                             {"Close Inspection"},
                             {"Close Vesk Console", "Vesk Key {}", 10, "Vesk Code Check"}};

/// Tells for how long something has stayed on one spot.
class Standstill {
public:
    float SecondsAt(Vec3 position, float now) {
        if (Distance(position, spot) > kLeastProgress) Restart(position, now);
        return now - since;
    }
    void Restart(Vec3 position, float now) {
        spot = position;
        since = now;
    }

private:
    Vec3 spot{0};
    float since = 0;
};

/// Tells for how long one on the way somewhere has come no nearer along his path, so that pacing to and fro counts
/// as stuck too.
class Headway {
public:
    float SecondsWithout(const NavAgent& agent, float now) {
        const float left = agent.RemainingDistance();
        if (Distance(agent.Destination(), goal) > kLeastProgress || left < least - kLeastProgress) {
            Restart(agent, now);
        }
        return now - since;
    }
    void Restart(const NavAgent& agent, float now) {
        goal = agent.Destination();
        least = agent.RemainingDistance();
        since = now;
    }

private:
    Vec3 goal{0};
    float least = 0, since = 0;
};

/// Looks over every frame. What it throws is no `Failure`, so that the player cannot shrug it off.
class Watchdog {
public:
    void Check(float now) {
        CheckPranks();
        if (!GameManager::instance) return player.Restart({}, now);
        // Whoever is played: the child, or Vuvi in the computer's game.
        const FP_BodyBase* played = Pilot::InPlay();
        const Object& body = played ? played->Owner() : GameManager::instance->controller->Owner();
        CheckPlace(body);
        if (const Camera* camera = Camera::Main()) CheckPlace(camera->Owner());
        if (player.SecondsAt(body.Position(), now) > kFrozenAfter) Report(body, "is frozen");
        for (const Parent* parent : FindAll<Parent>()) CheckParent(*parent, now);
    }

private:
    [[noreturn]] static void Report(const Object& who, std::string_view what) {
        const Vec3 at = who.Position();
        throw std::runtime_error(fmt::format("{} {} at ({:.2f}, {:.2f}, {:.2f})", who.Name(), what, at.x, at.y, at.z));
    }

    /// The pranked parent stays in the world, and slow motion never outlasts the prank room.
    static void CheckPranks() {
        for (const Teacher* parent : FindAll<Teacher>()) CheckPlace(parent->Owner());
        if (!Scenes::IsLoaded("Prank") && Time::PhysicsStep() != Time::kPhysicsStep) {
            throw std::runtime_error(
                fmt::format("the physics step is {} s outside the prank room", Time::PhysicsStep()));
        }
    }

    static void CheckPlace(const Object& who) {
        if (!std::isfinite(Length(who.Position())) || who.Position().y < kBelowTheWorld)
            Report(who, "has left the world");
        if (!std::isfinite(Length(who.Forward()))) Report(who, "faces no direction");
    }

    void CheckParent(const Parent& parent, float now) {
        CheckPlace(parent.Owner());
        if (!std::isfinite(parent.scaleDetection)) Report(parent.Owner(), "has a meter that is no number");
        const NavAgent& agent = *parent.agent;
        if (!std::isfinite(Length(agent.Velocity()))) Report(parent.Owner(), "walks at a speed that is no number");
        // One who hunts a player out of reach stands still by design.
        const bool isOnTheWay = parent.isGameStarted && Time::Scale() > 0 && !parent.isChasingPlayer &&
                                !parent.isNeedGetToLastPosPlayer && agent.IsEnabled() && !agent.IsStopped() &&
                                Distance(parent.Position(), agent.Destination()) > kLeastProgress;
        Headway& headway = parents[std::string(parent.Name())];
        if (!isOnTheWay) return headway.Restart(agent, now);
        if (headway.SecondsWithout(agent, now) > kStuckAfter) {
            Report(parent.Owner(),
                   fmt::format("is stuck in {}, {:.1f} m short", parent.StateName(), agent.RemainingDistance()));
        }
    }

    Standstill player;
    NameMap<Headway> parents;
};

/// Counts how often each scene is entered, the additive ones too.
class SceneTally {
public:
    void Note() {
        if (names.empty()) names = Scenes::Names();
        for (const std::string& name : names) {
            const bool isLoaded = Scenes::IsLoaded(name);
            if (isLoaded && !wasLoaded[name]) ++visits[name];
            wasLoaded[name] = isLoaded;
        }
    }

    int Visits(const std::string& name) const {
        const auto visited = visits.find(name);
        return visited == visits.end() ? 0 : visited->second;
    }

    void Print() const {
        std::string list;
        for (const std::string& name : names) {
            const auto visited = visits.find(name);
            if (visited != visits.end())
                list += fmt::format("{}{} {}", list.empty() ? "" : ", ", visited->second, name);
        }
        fmt::print("scenes entered: {}\n", list.empty() ? "none" : list);
    }

private:
    std::vector<std::string> names;
    std::map<std::string, bool> wasLoaded;
    std::map<std::string, int> visits;
};

/// Plays by script lines, and minds none that fail: he is often caught or out of reach.
class RandomPlayer {
public:
    RandomPlayer(Game& game, uint64_t seed) : game(game), random(seed) {}

    /// Starts where a player does: through the launch scene, the main menu, where he plays the prank mode and spins
    /// the wheel, the customisation, where he dresses a child, and the difficulty cards, to the house's title.
    void Begin() {
        static constexpr const char* kLanguages[] = {"English",  "Russian",    "German",    "French",
                                                     "Spanish",  "Portuguese", "Hindi",     "Chinese",
                                                     "Japanese", "Korean",     "Indonesian"};
        static constexpr const char* kCards[] = {"Practice", "Easy", "Normal", "Hard", "Extreme", "Challenge"};
        const int choice = Below(kDifficulties);
        isTouch = Below(4) == 0;
        if (isTouch) Try("touch on");
        // The shipped ad settings, with test ads: they show as they do to a player.
        Try("ads on");
        const std::vector<std::string> scenes = Scenes::Names();
        if (scenes.empty()) throw Failure("there is no scene to start in: the content is missing");
        game.Open(scenes.front());
        const std::string ready = "and not visible \"Fake Loading\" and no active \"Loading Overlay\"";
        // He looks up every few seconds, to close an ad that the load brought.
        const auto onward = [this] {
            for (int looks = 0; looks < 6; ++looks) {
                if (Try("until visible Continue within 5")) return Try("click Continue");
            }
            return false;
        };
        // A first start asks for his age and who plays, and its Continue lets the menu in.
        if (Try("until visible \"Age Continue\" within 3")) {
            Try(fmt::format("click \"Age {}\"", Below(4)));
            if (Below(2)) Try("click \"Gender Choice\"") && Try(fmt::format("click \"Option {}\"", Below(2)));
            Try("until active \"Age Continue\" within 6") && Try("click \"Age Continue\"");
        } else {
            onward();
        }
        // The flag he looks at first is the one in use, which takes no second press.
        if (Try(fmt::format("until visible \"Apply Tutorial\" {} within 15", ready))) {
            Try(fmt::format("click \"Tutorial Flag {}\"", kLanguages[Below(std::size(kLanguages))]));
            Try("click \"Apply Tutorial\"");
        }
        if (Try(fmt::format("until visible Ways/Prank {} within 10", ready))) PlayPranks();
        if (Try(fmt::format("until visible Wheel {} within 10", ready))) SpinWheel();
        Try(fmt::format("until visible Play {} within 10", ready)) && Try("click Play") && onward();
        const std::string child = Below(2) ? "Girl" : "Boy";
        if (Try("until visible \"Got It\" and no active \"Loading Overlay\" within 10")) Try("click \"Got It\"");
        Try(fmt::format("click \"{} Button\"", child));
        for (const Wardrobe& wardrobe : kWardrobes) Dress(child, wardrobe);
        // The child's picture covers the way to the cards.
        Try("click Start");
        Try(fmt::format("until visible \"Card {}\" and no active \"Loading Overlay\" within 20", kCards[choice])) &&
            Try(fmt::format("click \"Card {}\"", kCards[choice])) && Try("click Start") && onward();
        if (!Try("until scene == \"GamePlay\" within 30")) throw Failure("the menus did not lead into the house");
        difficulty = static_cast<int>(DifficultyLevel::Instance->difficulty);
    }

    void Act() {
        AnswerPanels();
        if (VeskGameController::instance && VeskGameController::instance->IsInPlay()) return PlayVesk();
        // Until he has played a game on the computer he keeps at it: sitting there he answers its screens, and
        // elsewhere he mostly heads back to it.
        if (!computerGames) {
            if (IsAtComputer()) return game.Play(0.3f);
            if (Below(3)) {
                SitAtComputer();
                return game.Play(0.3f);
            }
        }
        switch (Below(22)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4: Use(FindAll<Interactable>()); break;
            case 5:
            case 6: Use(FindAll<Item>()); break;
            case 7: Choose(1 + Below(3)) && Drop(); break;
            case 8: Control(Below(2) ? "C" : "Space"); break;
            case 9: Hide(); break;
            case 10: Pause(); break;
            case 11: Try(fmt::format("wait {}", 2 + Below(15))); break;
            case 12: GoUpTo(FindAll<Parent>()); break;
            // Out of the house, if the way is open, and into the pond.
            case 13: Try("go -6 0 19 running within 40") && Try("go straight -11 0 20 within 10"); break;
            // The computer: its PIN first, as a player finds it.
            case 14:
            case 15: SitAtComputer(); break;
            default: Turn(Below(3600) - 1800); Walk(1 + Below(4), Below(2));
        }
        game.Play(0.3f);
    }

    /// From the main menu's prank button, the carousel and the prank room: taps on the parent, pranks and their
    /// props, the shop, coins for an ad, the other parent, the way back to the carousel, and Home to the menu.
    void PlayPranks() {
        const float start = game.SecondsPlayed();
        Press("Ways/Prank");
        // Until a prank has begun he stays on, for twice as long at the most.
        while (game.SecondsPlayed() < start + (pranks ? kPrankSeconds : 2 * kPrankSeconds)) {
            if (Visible("Continue")) Press("Continue");
            if (Scenes::IsLoaded("MainMenu")) {
                Press("Ways/Prank");
            } else if (Scenes::IsLoaded("ParentChoice")) {
                Press(Below(3) ? "Select" : Below(2) ? "Next" : "Previous");
            } else if (Visible("Hud/Shop")) {
                const List<PrankItem*> items = FindAll<PrankItem>();
                if (Below(3) && !items.empty()) {
                    Buy(*items[Below(items.Count())]);
                } else {
                    Press("Hud/Shop/Card/CloseButton");
                }
            } else {
                PrankAct();
            }
            game.Play(0.3f);
        }
        // Home to the menu, once a load that is under way has finished.
        for (int waits = 0; waits < 60; ++waits) {
            const bool loading = Try("expect active \"Loading Overlay\"");
            if (!loading && Scenes::IsLoaded("MainMenu") && Visible("Ways/Prank")) break;
            if (Visible("Continue")) {
                Press("Continue");
            } else if (!loading) {
                if (Visible("Hud/Shop")) Press("Hud/Shop/Card/CloseButton");
                Press(Scenes::IsLoaded("Prank") ? "Leave/Home" : "Home");
            }
            game.Play(0.5f);
        }
        fmt::print("in the prank mode: {} taps on the parent, {} pranks, {} props set off, {} buys\n", taps, pranks,
                   props, buys);
    }

    void PrankAct() {
        // A prop that is out mostly gets its tap soon.
        for (const std::string_view prop : kProps) {
            if (FindObject(prop) && Below(2) && Try(fmt::format("click world {}", prop))) ++props;
        }
        switch (Below(14)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
                if (Try(fmt::format("click world {}", kBodyParts[Below(std::size(kBodyParts))]))) ++taps;
                break;
            case 5:
            case 6:
            case 7: {
                // Mostly one that he has, free or in stock; now and then one that sends him to the shop.
                const List<PrankItem*> items = FindAll<PrankItem>();
                List<PrankItem*> inHand;
                for (PrankItem* item : items) {
                    if (item->Free || item->Quantity() > 0) inHand.push_back(item);
                }
                const List<PrankItem*>& choice = !inHand.empty() && Below(4) ? inHand : items;
                if (!choice.empty()) Prank(*choice[Below(choice.Count())]);
                break;
            }
            case 8:
            case 9:
                if (Try(fmt::format("click world {}", kProps[Below(std::size(kProps))]))) ++props;
                break;
            case 10: Press(Below(2) ? "Hud/Bar/Shop" : "Coins For Ad"); break;
            case 11: Press(Below(2) ? "Dad Button" : "Mom Button"); break;
            case 12: Press(Below(3) ? "Back" : "Home"); break;
            default: Try(fmt::format("wait {}", 1 + Below(4)));
        }
    }

    /// Opens a tab of the customisation, unless it is open already, and puts on one of its things. The one he has
    /// on takes no second press, so he looks at a few.
    void Dress(std::string_view child, const Wardrobe& wardrobe) {
        const std::string panel = fmt::format("{} {}", child, wardrobe.panel);
        if (!Try(fmt::format("click \"{} Tab Bar/{} Tab\"", child, wardrobe.tab)) && !Visible(panel)) return;
        for (int looks = 0; looks < 3; ++looks) {
            if (Try(fmt::format("click \"{}/Items/Item {}\"", panel, Below(wardrobe.items))) &&
                Try(fmt::format("click \"{}/Equip\"", panel))) {
                return void(++dressings);
            }
        }
    }

    /// A prank from the bar, which counts once it has begun: one that the parent was too busy for, or that was out
    /// of stock and opened the shop, has not.
    void Prank(const PrankItem& item) {
        const int stock = item.Quantity();
        if (!Try(fmt::format("click \"Hud/Bar/{}\"", item.Owner().Name()))) return;
        if (!item.BreakIt && (item.Free || item.Quantity() < stock)) ++pranks;
    }

    /// One of the shop's pranks, which counts once its stock has grown.
    void Buy(const PrankItem& item) {
        const int stock = item.Quantity();
        if (Try(fmt::format("click \"Hud/Shop/Card/Shelf/{}\"", item.Owner().Name())) && item.Quantity() > stock) {
            ++buys;
        }
    }

    /// Opens the wheel, spins it, for an ad when no spin is left, claims what it gives and closes it.
    void SpinWheel() {
        if (!Try("click Wheel")) return;
        if (WheelManager::Spins() <= 0) Try("click \"Spin For Ad\"");
        if (Try("click Spin") && Try("until visible Claim within 10") && Try("click Claim")) ++spins;
        Try("click \"Close Wheel\"");
    }

    /// Every frame: a game on the computer that begins is one more to count. Its end, Vuvi's way out or his
    /// capture, holds him until the next begins, which may follow at once.
    void Notice() {
        const VeskGameController* vesk = VeskGameController::instance.Get();
        const bool isUnderWay =
            vesk && vesk->isGameStarted && !vesk->IsHeld(VeskHold::Ending) && !vesk->IsHeld(VeskHold::Catch);
        if (isUnderWay && !wasVeskGameUnderWay) isVeskGameCounted = false;
        wasVeskGameUnderWay = isUnderWay;
    }

    /// How often each mode was played: a scene entered, a child dressed, a spin claimed, a game on the computer
    /// begun and moved in, a prank begun, an ad closed.
    std::vector<std::pair<std::string_view, int>> Modes(const SceneTally& scenes) const {
        return {{"menus", scenes.Visits("MainMenu")},
                {"customisation", scenes.Visits("Customization") ? dressings : 0},
                {"the wheel", spins},
                {"the house", scenes.Visits("GamePlay")},
                {"the computer's game", computerGames},
                {"the prank mode", scenes.Visits("Prank") ? pranks : 0},
                {"ads closed", ads}};
    }

    void PrintTally() const {
        std::string reached;
        for (const auto& [name, count] : endings)
            reached += fmt::format("{}{} {}", reached.empty() ? "" : ", ", count, name);
        fmt::print(
            "{}on difficulty {}: {} hidings, {} revivals, {} given up, {} restarts, {} games on the computer, {} ads "
            "closed, {} ratings answered; endings: {}\n",
            isTouch ? "by touch, " : "",
            // The house has read the card that was chosen by now, and a fresh start keeps it.
            DifficultyLevel::Instance ? static_cast<int>(DifficultyLevel::Instance->difficulty) : difficulty, hidings,
            revivals, givenUp, restarts, computerGames, ads, ratings, reached.empty() ? "none" : reached);
    }

private:
    int Below(int limit) { return static_cast<int>(random() % static_cast<uint64_t>(limit)); }

    /// The game on the computer, with Vuvi: its things, its items, a walk, a pause. A game counts once it has begun
    /// and he has made a move in it.
    void PlayVesk() {
        if (!isVeskGameCounted) {
            isVeskGameCounted = true;
            ++computerGames;
        }
        switch (Below(10)) {
            case 0:
            case 1:
            case 2: Use(FindAll<VeskInteractable>()); break;
            case 3: Use(FindAll<VeskItem>()); break;
            case 4: Try("key Escape"); break;
            case 5: Try(fmt::format("wait {}", 1 + Below(8))); break;
            default: Turn(Below(3600) - 1800); Walk(1 + Below(4), Below(2));
        }
        game.Play(0.3f);
    }

    void ReadPin() {
        isPinKnown = Try("go -3.4 0 9.9 within 25") && Try("face \"Computer Pin\"") &&
                     Try("read pin1 \"Computer Pin 1\"") && Try("read pin2 \"Computer Pin 2\"") &&
                     Try("read pin3 \"Computer Pin 3\"") && Try("read pin4 \"Computer Pin 4\"");
    }

    /// He sits at the computer, its screens in front of him.
    static bool IsAtComputer() {
        const Computer* computer = Find<Computer>();
        return computer && computer->computerUI && computer->computerUI->IsActive();
    }

    /// Reads the PIN if he has not yet, switches the computer on, waits out the boot and sits down at it.
    void SitAtComputer() {
        if (!isPinKnown) ReadPin();
        if (!isPinKnown || !UseComputer()) return;
        Try("until Computer.isLoaded within 12") && UseComputer();
    }

    /// Switches it on, or sits down at it once it has booted.
    bool UseComputer() {
        const bool isOn = Try("expect Computer.isLoaded");
        return Try("go Computer within 25") && Try(isOn ? "face \"Computer/Monitor\"" : "face Computer") &&
               Control("E");
    }

    /// Whatever panel is up gets an answer that carries on: a revival or the belt, a chore done or skipped, the
    /// next game after an ending.
    void AnswerPanels() {
        // He makes up his mind at the first look that finds a catch's panel, and it counts once, however many
        // presses it takes. Enter revives, so giving up takes the button itself.
        if (const Look failed = LookFor("Revive"); failed.isShown) {
            if (failed.isNew) {
                willRevive = Below(3) > 0;
                isCatchAnswered = false;
            }
            if ((willRevive ? Press("Revive") : Try("click \"Give Up\"")) && !isCatchAnswered) {
                isCatchAnswered = true;
                (willRevive ? revivals : givenUp)++;
            }
        }
        // Half the time he gets on with the chore instead.
        if (Visible("Skip Chore") && Below(2)) Press("Skip Chore");
        if (const Look ending = LookFor("Play Again"); ending.isShown) {
            if (ending.isNew) ++endings[GameManager::instance->currentEndingName];
            Press("Play Again");
        }
        AnswerComputer();
        for (const Panel& panel : kPanels) {
            if (Visible(panel.close)) Fiddle(panel);
        }
        for (const std::string_view button : kWaysOn) {
            if (Visible(button)) Press(button);
        }
    }

    /// The computer's login, desktop and game menus.
    void AnswerComputer() {
        // Until he has played a game on it, he leaves none of its screens by choice.
        const bool mayLeave = computerGames > 0;
        if (Visible("Computer Pin Entry")) {
            if (!isPinKnown || (mayLeave && Below(4) == 0)) return void(Press("Close Login"));
            std::string pin;
            for (const char* digit : {"pin1", "pin2", "pin3", "pin4"}) pin += game.remembered[digit];
            Press("Computer Pin Entry") && Try("type " + pin) && Try("key Enter");
        }
        // Under the game's window these two are covered, and the window's own buttons answer.
        if (Visible("Open Vuvi")) {
            Press(!mayLeave || Below(3) ? "Open Vuvi" : "Close Computer") || Press("Close Computer");
        }
        if (Visible("Vesk Quit") && mayLeave && Below(4) == 0) Press("Vesk Quit");
        if (Visible("Vesk Leave")) Press(!mayLeave || Below(4) ? "Vesk Continue" : "Vesk Leave");
        // The picture show before the story closes only once its ring is full.
        if (Visible("Vesk Ad Cross")) Press("Vesk Ad Cross");
        if (Visible("Vesk Start")) Press("Vesk Start");
        for (const std::string_view again : kVeskAgain) {
            const Look ending = LookFor(again);
            if (ending.isNew) ++endings[std::string("computer: ").append(again)];
            if (ending.isShown) Press(again);
        }
    }

    /// Whether a button is on the screen, and whether it has come since the last look for it.
    struct Look {
        bool isShown, isNew;
    };
    Look LookFor(std::string_view button) {
        const bool isShown = Visible(button);
        bool& wasShown = shownAtLastLook[std::string(button)];
        const Look look{isShown, isShown && !wasShown};
        wasShown = isShown;
        return look;
    }

    /// Presses a few keys, and leaves by the close button or by Escape, which first takes the focus from a field.
    void Fiddle(const Panel& panel) {
        for (int presses = panel.keys ? Below(6) : 0; presses > 0; --presses) {
            Press(fmt::format(fmt::runtime(panel.key), (1 + Below(panel.keys)) % 10));
        }
        if (!panel.confirm.empty() && Below(2)) Press(panel.confirm);
        if (Below(2)) return void(Press(panel.close));
        Control("Escape") && Control("Escape");
    }

    bool Visible(std::string_view button) { return Try(fmt::format("expect visible \"{}\"", button)); }

    bool Press(std::string_view button) {
        // While the mouse is captured, Enter stands in for a click.
        return Try(fmt::format("click \"{}\"", button)) || Try("key Enter");
    }

    template <class Things>
    void Use(const Things& things) {
        if (things.empty()) return;
        const std::string name = things[Below(things.Count())]->Owner().Name();
        Try(fmt::format("go \"{}\" {} within 25", name, Pace())) && Try(fmt::format("face \"{}\"", name)) &&
            Control("E");
    }

    std::string_view Pace() {
        constexpr std::string_view kPaces[] = {"", "", "running", "crouching", "standing"};
        return kPaces[Below(std::size(kPaces))];
    }

    /// Walks up to a parent, who may well catch him.
    void GoUpTo(const List<Parent*>& parents) {
        if (parents.empty()) return;
        const Parent& parent = *parents[Below(parents.Count())];
        Try(fmt::format("go \"{}\" {} within 25", parent.Owner().Name(), Pace()));
    }

    /// Into a closet, its doors shut behind him for a while, and out again.
    void Hide() {
        const List<Parent*> parents = FindAll<Parent>();
        if (parents.empty() || parents[0]->closetDoors.empty()) return;
        const auto& closets = parents[0]->closetDoors;
        const List<Ref<Interactable>>& doors = closets[Below(closets.Count())].doors;
        const Object* inside = InsideOf(doors);
        if (!inside) return;
        if (!Try(fmt::format("go \"{}\" within 25", doors[0]->Owner().Name()))) return;
        const auto toggleDoors = [&] {
            for (const Ref<Interactable>& door : doors) {
                Try(fmt::format("face \"{}\"", door->Owner().Name())) && Control("E") && Try("wait 0.7");
            }
        };
        toggleDoors();
        if (!Try(fmt::format("go straight \"{}\" within 5", inside->Name()))) return;
        ++hidings;
        toggleDoors();
        Try(fmt::format("wait {}", 3 + Below(20)));
        toggleDoors();
        Turn(1800) && Walk(1, false);
    }

    /// The mark to stand on inside the cupboard that has these doors.
    static const Object* InsideOf(const List<Ref<Interactable>>& doors) {
        if (doors.empty()) return nullptr;
        for (const Object* cupboard = doors[0]->Owner().Parent(); cupboard; cupboard = cupboard->Parent()) {
            for (const Object* child : cupboard->Children()) {
                if (child->Name().ends_with(" Inside")) return child;
            }
        }
        return nullptr;
    }

    /// Opens the pause menu and looks round it: the settings, another language, a fresh start, or straight back. Or
    /// the game goes to the background for a moment, as on a phone.
    void Pause() {
        if (Below(5) == 0) {
            Try("background");
            return;
        }
        if (!Control("Escape") || !Try("wait 1")) return;
        switch (Below(6)) {
            case 0: Press("Settings") && Try("wait 1") && Press("Close Settings"); break;
            case 1:
                Press("Settings") && Press("Choose Language") && Press(kLanguages[Below(std::size(kLanguages))]) &&
                    Press("Close Settings");
                break;
            case 2:
                if (Below(3) == 0 && Try("click Restart")) ++restarts;
                break;
            default: break;
        }
        Try("wait 1");
        if (Visible("Resume")) Press("Resume");
    }

    /// A key, or on a phone the button on the screen that does the same. Escape leaves a panel by its close button.
    bool Control(std::string_view key) {
        if (!isTouch) return Try(fmt::format("key {}", key));
        constexpr std::pair<std::string_view, std::string_view> kButtons[] = {
            {"E", "Interact Button"}, {"C", "Crouch Button"}, {"Space", "Jump Button"}, {"Escape", "Pause"}};
        if (key == "Escape") {
            for (const Panel& panel : kPanels) {
                if (Visible(panel.close)) return Press(panel.close);
            }
        }
        const auto button = std::ranges::find(kButtons, key, &std::pair<std::string_view, std::string_view>::first);
        return button != std::end(kButtons) && Press(button->second);
    }

    bool Choose(int slot) {
        return isTouch ? Press(fmt::format("Slots/Slot {}", slot)) : Try(fmt::format("key {}", slot));
    }

    /// Drops the item in hand, or throws it.
    bool Drop() {
        if (isTouch) return Try(fmt::format("drag \"Slots/Slot 1\" by 0 {} over 0.8", 120 + Below(200)));
        return Try(Below(2) ? "key G" : "key G 1");
    }

    /// By so many counts of the mouse, or the same share of the screen's width with a finger.
    bool Turn(int counts) {
        if (!isTouch) return Try(fmt::format("look {} 0", counts));
        return Try(fmt::format("drag screen 0.6 0.6 by {} 0", counts / 10));
    }

    bool Walk(int seconds, bool running) {
        if (!isTouch) return Try(fmt::format("key {} {}", running ? "W+LeftShift" : "W", seconds));
        // The computer's game has a stick of its own.
        const bool inVesk = VeskGameController::instance && VeskGameController::instance->IsInPlay();
        return Try(fmt::format("finger 1 down \"{}\"", inVesk ? "Vesk Move Stick" : "Move Stick")) &&
               Try("finger 1 move by 0 70") && Try(fmt::format("wait {}", seconds)) && Try("finger 1 up");
    }

    /// An ad covers everything until it is closed, once it lets him, and so do the rating question and the first
    /// banner's tutorial until they are answered.
    void CloseAds() {
        if (Visible("Close Ad") && Try("click \"Close Ad\"")) ++ads;
        if (Visible("Banner Tutorial Confirm")) Try("click \"Banner Tutorial Confirm\"");
        if (Visible("Rating Dialog")) {
            const char* answer = Below(4) ? "Rating Later" : Below(2) ? "Rating Decline" : "Rating Rate";
            if (Try(fmt::format("click \"{}\"", answer))) ++ratings;
        }
    }

    bool Try(const std::string& line) {
        if (!isAnswering && game.HasStarted()) {
            isAnswering = true;
            CloseAds();
            isAnswering = false;
        }
        Words words(line);
        try {
            VerbNamed(words.Text("a verb")).perform(game, words);
            return true;
        } catch (const Failure&) {
            game.FailOnFaults();
            return false;
        }
    }

    Game& game;
    std::mt19937_64 random;
    int difficulty = 0;
    bool isTouch = false;
    /// He has read the computer's PIN off its note.
    bool isPinKnown = false;
    int dressings = 0, spins = 0;
    int hidings = 0, revivals = 0, givenUp = 0, restarts = 0, computerGames = 0;
    /// A game on the computer is under way, and whether it has been counted yet.
    bool wasVeskGameUnderWay = false, isVeskGameCounted = true;
    int taps = 0, pranks = 0, props = 0, buys = 0;
    int ads = 0, ratings = 0;
    /// He is closing an ad, and looks for no other.
    bool isAnswering = false;
    std::map<std::string, int> endings;
    /// The buttons that were on the screen at the last look for them.
    std::map<std::string, bool> shownAtLastLook;
    /// What he chose at the catch whose panel is up, and whether it has been pressed.
    bool willRevive = true, isCatchAnswered = true;
};

}  // namespace

void Soak(Game& game, float minutes, uint64_t seed) {
    SceneTally scenes;
    RandomPlayer player(game, seed);
    game.afterFrame = [&game, &scenes, &player, watchdog = Watchdog()]() mutable {
        scenes.Note();
        player.Notice();
        watchdog.Check(game.SecondsPlayed());
    };
    player.Begin();
    while (game.SecondsPlayed() < minutes * 60) player.Act();
    player.PrintTally();
    scenes.Print();

    std::string played, unplayed;
    for (const auto& [mode, times] : player.Modes(scenes)) {
        if (times) {
            played += fmt::format("{}{} {}", played.empty() ? "" : ", ", times, mode);
        } else {
            unplayed += fmt::format("{}{}", unplayed.empty() ? "" : ", ", mode);
        }
    }
    fmt::print("modes played: {}\nmodes not played: {}\n", played.empty() ? "none" : played,
               unplayed.empty() ? "none" : unplayed);

    const auto count = [&game](std::string_view line) { return std::ranges::count(game.log, line); };
    fmt::print("{} chases, {} catches, {} checks\n", count("Chase Enter"), count("Catch Enter"), count("Check Enter"));
    if (minutes >= kEveryModeWithin && !unplayed.empty()) {
        throw std::runtime_error(fmt::format("{} minutes of play left unplayed: {}", minutes, unplayed));
    }
}

}  // namespace tiptoe::playtest
