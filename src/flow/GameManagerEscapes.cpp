// What the game manager does when the player reaches one of the ways out.

#include "characters/dad/Dad.h"
#include "characters/framework/HeadLookAt.h"
#include "characters/framework/PlayerState.h"
#include "characters/mom/Mom.h"
#include "characters/others/ZavaruStates.h"
#include "core/player/FP_Control.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/cinematics/Director.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Renderer.h"
#include "flow/GameManager.h"
#include "world/cutscenes/Animation_Controller.h"

namespace tiptoe {
namespace {

/// A side of the plot: the step that takes the player clear of it, and the friend's waypoint beyond.
struct WayOut {
    // Matched letter for letter against the name given to StartDoorEnding, so "Roof Left" and
    // "Left" are separate ways out.
    std::string_view name;
    // Added to the player's position as it stands, without regard to the way he faces.
    Vec3 step;
    // An index into the friend's wayPoints. The highest in the table is 9, so he needs at least
    // ten of them.
    int wayPoint;
};
constexpr std::string_view kFront = "Front";
// "Left", for example, moves the player by 1 along x and sends the friend to waypoint 2. No row
// uses waypoint 3, which is kept for a pursued escape at the front.
constexpr WayOut kWaysOut[] = {
    {kFront, {0, 0, -1}, 6},     {"Left", {1, 0, 0}, 2},       {"Right", {-1, 0, 0}, 4},      {"Back", {0, 0, 1}, 5},
    {"Roof Left", {0, 0, 1}, 7}, {"Roof Front", {1, 0, 0}, 8}, {"Roof Right", {0, 0, -1}, 9},
};
/// At the front the friend runs elsewhere when a parent is this near.
constexpr float kPursuedWithin = 20;
constexpr int kPursuedWayPoint = 3;
/// The front is barred while the mother is this near to the children in the street.
constexpr float kStreetWatchedWithin = 17;
constexpr float kTurnAtOnce = 1000;

constexpr float kAtHisHeels = 3, kGateNearlyShut = 0.3f;

}  // namespace

// One parent holding him is enough; with no parents in the list the answer is false.
bool GameManager::IsPlayerCaught() const {
    return std::ranges::any_of(parents, [](const Ref<Parent>& parent) { return parent->isPlayerCatched; });
}

// The comparison is strict: a parent at exactly the given distance does not count as within it.
bool GameManager::IsParentWithin(float metres) const {
    return std::ranges::any_of(parents, [=](const Ref<Parent>& parent) { return parent->distanceToPlayer < metres; });
}

// A tie goes to the father: with both at 4 this is false. It is true whenever the mother is there
// without him.
bool GameManager::IsMomNearer() const { return mom && (!dad || mom->distanceToPlayer < dad->distanceToPlayer); }

// Both refusals come before the first change, so a refused call leaves the player and the friend
// as they were.
void GameManager::StartDoorEnding(std::string_view nameEnding) {
    if (IsPlayerCaught()) return;
    const bool isFront = nameEnding == kFront;
    // Measured from the mother to her children's waypoint, not to the player: at 16 the front is
    // barred, at 17 it is open.
    if (isFront && mom && Distance(mom->Position(), mom->wayPoints[Mom::kChildren]->Position()) < kStreetWatchedWithin)
        return;

    if (const WayOut* way = std::ranges::find(kWaysOut, nameEnding, &WayOut::name); way != std::end(kWaysOut)) {
        // With a parent at 12 the front leads to waypoint 3, with the nearest at 25 to waypoint 6.
        // The player's step is the same in both cases, and the other ways ignore pursuit.
        SendFriendOff(way->step, isFront && IsParentWithin(kPursuedWithin) ? kPursuedWayPoint : way->wayPoint);
    }
    if (buttonHint) buttonHint->SetActive(false);
    isGameStarted = false;
    if (playerState) playerState->isEscapedDoor = true;
    zavaru->NextState(std::make_shared<ZavaruEndingDoorState>());
    SetFriendView(true);
    zavaru->head->SetEnabled(false);
    CameraController(false);
}

void GameManager::SendFriendOff(Vec3 playerStep, int wayPoint) {
    controller->enableController = false;
    controller->Owner().SetPosition(controller->Owner().Position() + playerStep);
    zavaru->Owner().SetActive(true);
    // A revival leaves it off.
    zavaru->agent->SetEnabled(true);
    // Chosen before the turn below, which aims the friend's body at this same waypoint.
    zavaru->currentWayPoint = zavaru->wayPoints[wayPoint];
    zavaru->TeleportTo(*playerFoots);
    zavaru->StartBodyLookAtPoint(zavaru->currentWayPoint->Owner(), kTurnAtOnce);
}

void GameManager::StartRoofEnding() {
    if (!DifficultyLevel::Instance->CurrentNpcDetectPlayer() || IsPlayerCaught()) return;
    Ref<Parent> pursuer;
    // A nearer mother who is locked in passes the chase to the father: with her at 5 in the
    // storeroom and him awake at 12, he is sent. If he is asleep as well, nobody goes.
    if (IsMomNearer() && !mom->isLockedInStoreroom) {
        pursuer = mom;
    } else if (dad && !dad->isDadSleep) {
        pursuer = dad;
    }
    if (!pursuer || pursuer->isChasingPlayer || pursuer->currentPlace == "Climbing") return;
    pursuer->StartEvents("Street");
    // Doubles as a guard: while the place still reads "Climbing", a further call returns above and
    // does not restart the chase.
    pursuer->currentPlace = "Climbing";
    pursuer->Enter(Role::RoofEnding);
}

void GameManager::StartGateEnding() {
    if (!isGameStarted || IsPlayerCaught() || !IsParentWithin(kAtHisHeels)) return;
    if (gate->isOpening || gate->NormalizedTime() > kGateNearlyShut) return;
    // Goes through the setter, so a cheat ending keeps its own name.
    SetCurrentEndingName("GateB");
    TakeViewFromPlayer();
    SetFriendView(true);

    const bool isMom = IsMomNearer();
    // Dereferencing the father relies on the list holding nobody but these two: one of them has
    // just been found within 3, so if there is no mother it must be him.
    Parent& parent = isMom ? static_cast<Parent&>(*mom) : *dad;
    parent.Owner().SetLayer(LayerNamed("Ghost"));
    parent.isGameStarted = false;
    parent.AgentDisable();
    parent.headLookAt->isLookAtEnable = false;
    // From here IsPlayerCaught is true, which bars the door, roof and gate endings from starting
    // on top of this one.
    parent.isPlayerCatched = true;
    (isMom ? momGateEnding : dadGateEnding)->Play();
}

}  // namespace tiptoe
