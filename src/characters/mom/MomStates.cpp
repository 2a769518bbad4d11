/*
 * Gives the mother her own behaviour inside the states that both parents share. Many overrides
 * call the shared version and add her music, head movement or remarks around it; others replace it
 * outright. A big noise leads her through Hesitate and the walk to Role::Check, where a search
 * that finds nothing may send her on to another room through GoToWaypoint. Head and music settings
 * outlast the state that changed them, which is why several End methods put them back.
 */
#include "characters/mom/MomStates.h"

#include "characters/dad/Dad.h"
#include "characters/framework/AI_Vision.h"
#include "characters/mom/MomPunishments.h"
#include "characters/others/Dog.h"
#include "characters/others/DogHeadLookAt.h"
#include "core/settings/DifficultyLevel.h"
#include "engine/math/Random.h"
#include "world/cutscenes/Animation_Controller.h"

namespace tiptoe {
namespace {

constexpr float kHushesDogWithin = 10, kNearbyWithin = 4;
// Both numbers also stand in the lines list of Mom::OwnTraits.
constexpr int kRoofLine = 325, kWhoIsThereLine = 414;

// These are waypoint indices for Point(), counted up from 33, so kYard is 36. A name added in the
// middle shifts those after it.
enum OtherRoom { kMainroom = 33, kStoreroom, kBathroom, kYard, kToExit, kFromKitchen, kFromYard };

// No list is empty, so the pick has something to choose from. A place not named here, or an empty
// one, gets the last list.
List<int> OtherRoomsFrom(std::string_view place) {
    if (place == "Storeroom") return {kMainroom, kBathroom, kYard, kToExit};
    if (place == "Bathroom") return {kMainroom, kStoreroom, kYard, kToExit};
    if (place == "Street") return {kMainroom, kBathroom, kStoreroom, kFromYard};
    if (place == "Mainroom") return {kStoreroom, kBathroom, kYard, kToExit, kFromKitchen};
    if (place == "Kitchen") return {kMainroom, kBathroom, kToExit, kFromKitchen};
    return {kMainroom, kBathroom, kToExit, kFromKitchen, kStoreroom};
}

}  // namespace

void MomHearLittleNoiseState::End() {
    HearLittleNoiseState::End();
    Head().isLookAtTarget = false;
}

void MomHearLittleNoiseState::ShrugItOff() {
    Dog& dog = *Dog::Instance();
    // She hushes the dog only away from home, while it barks and is nearer than 10; at exactly 10
    // the shared reaction runs instead.
    if (self.isAtHome || !dog.isBarking || Distance(self.transform->Position(), dog.Position()) >= kHushesDogWithin) {
        return HearLittleNoiseState::ShrugItOff();
    }
    self.Say("ShutUp");
    dog.StartIdleState();
}

void MomMoveToBigNoiseState::OnUpdate() {
    if (!Arrives(CurrentPoint())) return;
    Run(StartStateCheckCoroutine());
    LookUnlessAtLessons();
}

void MomMoveToBigNoiseState::End() {
    MoveToBigNoiseState::End();
    // Hesitate can be cut short while it forces the look, and it ends with the head look switched
    // off; both are undone here.
    Head().isLookAtEnable = true;
    Head().isForceLookAtTarget = false;
}

Sequence MomMoveToBigNoiseState::Hesitate(float delay) {
    Head().currentTarget = CurrentPoint().wayPointTransform;
    Head().isLookAtEnable = Head().isLookAtTarget = Head().isForceLookAtTarget = true;
    co_await Seconds(delay);
    Head().isLookAtEnable = Head().isLookAtTarget = Head().isForceLookAtTarget = false;
    // The numbers in these names match the Mainroom and Yard rows of noisePlaces in
    // Mom::OwnTraits.
    if (IsHeadingFor("Check Mainroom (26)") || IsHeadingFor("Check Yard (24)"))
        self.playerPhraseGroup->PlayPhraseName("Reaction to big noise");
    co_await Seconds(1);
}

Sequence MomMoveToBigNoiseState::StartStateCheckCoroutine() {
    TurnTo(CurrentPoint(), 10);
    co_await Seconds(0.5f);
    self.Enter(Role::Check);
}

void MomLastPosPlayerState::Begin() {
    self.isNeedCheckBellNoise = false;
    self.currentSpeedAgent = 3;
    LastPosPlayerState::Begin();
    Music().StartChaseDistanceMusic();
    if (self.isForceDetectPlayerActive) Run(StartSayForceDetectPhraseCoroutine());
}

void MomLastPosPlayerState::OnUpdate() {
    if (!isArrivedAtPoint) self.SetNewDestination(Marker());
    LastPosPlayerState::OnUpdate();
}

Sequence MomLastPosPlayerState::StartSayForceDetectPhraseCoroutine() {
    co_await Seconds(1);
    self.Say("Reaction force detect");
}

// The order decides: a scolding outranks the rest, and during lessons she is otherwise silent. A
// first sighting at distance 3 gives the nearby remark, at 4 the first detection one. If no case
// fits she says nothing.
void MomChaseState::Greet(bool afterScolding, bool wasDetectedBefore) {
    self.isNeedCheckBellNoise = false;
    if (afterScolding) return self.Say("Scolds before chase");
    if (self.isPlayerTeachesLessons) return;
    if (!self.isNeedGetToLastPosPlayer && !wasDetectedBefore) {
        self.Say(self.distanceToPlayer < kNearbyWithin ? "Nearby player detection" : "First player detection");
    } else if (self.isNeedGetToLastPosPlayer && self.vision->isTargetInSight) {
        self.Say("Second player detection");
    } else if (wasDetectedBefore && self.currentWaypoint.Get() == &Point(Mom::kCook)) {
        self.Say("Reaction to player appearance");
    }
}

void MomCheckPlayerState::Leave() {
    // Watering can leave the valve here and answering the door the desk, so cooking is put in
    // their place before she goes home.
    self.lastWaypoint = Point(Mom::kCook);
    self.GoHome();
}

void MomCheckState::Begin() {
    isNeedCheckLeftYard = false;
    // A flag that is already up stays up. A chance of 30 wins on rolls of 0 to 29, a chance of 0
    // on none.
    isNeedCheckOther |=
        DifficultyLevel::Instance->CurrentProbabilityCheckOtherRooms() > static_cast<float>(Random::Range(0, 100));
    CheckState::Begin();
}

void MomCheckState::OnUpdate() {
    CheckState::OnUpdate();
    if (!isNeedCheckLeftYard || !IsAt(Point(Mom::kLeftYard))) return;
    // Lowered at once, so she stops and turns on arrival and not on each frame she stands there.
    isNeedCheckLeftYard = false;
    self.StopAgent();
    TurnTo(Point(Mom::kLeftYard), 3);
}

void MomCheckState::End() {
    CheckState::End();
    // With another room still to check, the present music plays on.
    if (!isNeedCheckOther) Music().StartGameplayMusic();
}

void MomCheckState::SecondAct() {
    const Dog& dog = *Dog::Instance();
    // The dog must be barking with its target in sight, and both she and the player must be out of
    // the house. OnUpdate then watches for her arrival.
    isNeedCheckLeftYard = !self.isAtHome && !self.isPlayerAtHome && dog.isBarking && dog.headLookAt->isTargetInSight;
    if (!isNeedCheckLeftYard) return CheckState::SecondAct();
    self.SayLine(kWhoIsThereLine);
    WalkTo(Point(Mom::kLeftYard));
}

Sequence MomCheckState::FindNothing() {
    const bool dogBarks = Dog::Instance()->isBarking;
    if (!isNeedCheckOther) {
        GiveUp(dogBarks ? "ShutUp" : "Check part act 3");
        co_return;
    }
    if (dogBarks) {
        self.Say("ShutUp");
        // Gives this remark some time before SetOtherRoom makes her speak again.
        co_await Seconds(2);
    }
    SetOtherRoom();
}

void MomCheckState::SetOtherRoom() {
    const List<int> choices = OtherRoomsFrom(self.currentPlace);
    const int room = Random::Pick(choices);
    // From the street the remark is the same whichever room was picked.
    if (self.currentPlace == "Street") {
        self.Say("Need check house");
    } else {
        self.Say(room == kYard ? "Need check yard" : "Need check other rooms");
    }
    self.GoToWaypoint(Point(room));
}

void MomWindowState::Begin() {
    // Bound before the shared Begin, so a turn started there cannot finish unheard.
    self.OnIsLookAtBodyFinished.Add(this, &MomWindowState::FacesWindow);
    WindowState::Begin();
}

void MomWindowState::End() {
    self.OnIsLookAtBodyFinished.RemoveAll(this);
    WindowState::End();
    Music().StartGameplayMusic();
}

void MomCatchState::Begin() {
    CatchState::Begin();
    Gloat();
}

std::shared_ptr<State> MomCatchState::MakePunishment(std::string_view chore) const {
    if (chore == "Broom") return std::make_shared<MomPunishmentBroomState>();
    // A chore other than the broom becomes the toilet when there is no mop.
    if (self.isThereMop) return std::make_shared<MomPunishmentMopState>();
    return std::make_shared<MomPunishmentToiletState>();
}

Sequence MomGoesToPunishState::SwearCoroutine() {
    TurnTo(Point(Mom::kScold), 5);
    co_await Seconds(1);
    Scold();
    // Read after Scold(), so that the chase waits for the phrase just begun.
    co_await Seconds(self.phraseGroup->phraseTime);
    self.Enter(Role::Chase);
}

void MomWatchOnPlayerState::End() {
    WatchOnPlayerState::End();
    Head().isLookAtEnable = true;
}

void MomLockedUpState::End() {
    LockedUpState::End();
    self.Say(Dad::Instance()->gate->isClosed ? "Reaction after help" : "Reaction to an open gate");
}

Sequence MomLockedUpState::AtTheDoor() {
    co_await Seconds(1);
    self.Say("Knocking act 1");
    Music().StartChaseMusic();
    // The father is set going before she knocks. This coroutine does not itself enter another
    // state afterwards.
    Dad::Instance()->StartHelpMom();
    Perform("Knocking");
    co_await Seconds(5);
    self.Say("Knocking act 2");
}

void MomDoorEndingState::Begin() {
    // Cooking, watering and answering the door switch this off, so it is put back on for the
    // ending.
    self.isInterestedInPlayer = true;
    DoorEndingState::Begin();
}

void MomRoofEndingState::Shout() { self.SayLine(kRoofLine); }

}  // namespace tiptoe
