/*
 * Holds the fixed data that describes the mother to the code shared by the parents: where she is
 * at home, how she seeks, which noises she reacts to, and her phrases, lines and animator
 * parameters. OwnTraits builds the table once and hands out a reference to it; EvidenceTable
 * supplies one nested part, made of short rows with a common ending. Many of the strings are keys
 * also written out in her states, for instance in calls to Say and Perform, and the compiler does
 * not check that they agree.
 */
#include "characters/mom/Mom.h"

namespace tiptoe {
namespace {

using Places = std::vector<std::string_view>;

/// The places that she puts right after any punishment, and those given.
Places UsualAnd(Places more) {
    // The usual seven go after the given places. The lists given below hold none of the seven, so
    // no row names a place twice.
    more.insert(more.end(), {"Corridor", "Kitchen", "Mainroom", "Enterence Door", "Vacuum Cleaner", "Radio", "Kettle"});
    return more;
}

// A row has the places it is for, then what she puts right. The one for the yard comes to nine:
// its own two and the usual seven.
std::vector<ParentTraits::EvidenceRow> EvidenceTable() {
    // These are views of string literals, so the rows may keep them after the function returns.
    constexpr std::string_view fromKitchen = "Corridor From Kitchen", fromYard = "Corridor From Yard",
                               fromMainroom = "Corridor From Mainroom", fromCorridor = "Corridor From Corridor",
                               fromBathroom = "Corridor From Bathroom";
    // A named place stands in one row only. The last row names no place and has the longest list,
    // nine besides the usual ones.
    return {
        {{"Corridor", fromKitchen, fromYard, fromMainroom, fromCorridor, fromBathroom},
         UsualAnd({fromKitchen, fromYard, fromMainroom, fromCorridor, fromBathroom})},
        {{"Kitchen Table"}, UsualAnd({fromKitchen, fromCorridor, fromMainroom, "Kitchen Table"})},
        {{"Kitchen", "Mainroom"}, UsualAnd({fromKitchen, fromCorridor, fromMainroom})},
        {{"Bathroom"}, UsualAnd({"Bathroom", fromMainroom, fromBathroom, fromCorridor})},
        {{"Yard"}, UsualAnd({"Yard", fromYard})},
        {{},
         UsualAnd({"Kitchen Table", fromKitchen, fromYard, fromMainroom, fromCorridor, fromBathroom, "Bathroom", "Yard",
                   "Electrical Panel"})},
    };
}

}  // namespace

const ParentTraits& Mom::OwnTraits() {
    static const ParentTraits traits{
        .name = "Mom",
        .homePlace = "Kitchen",
        .firstWindowToCheck = "Wind Kitchen B (2)",
        .graceSeconds = 0,
        .seekTable = {{{"Mainroom"}, {{{4, 6}, {7, 13}, {7, 16}}}},
                      {{"MainroomCloset", "MainroomLocker"}, {{{4, 4}, {7, 9}, {7, 13}}}},
                      {{"Kitchen"}, {{{6, 12}, {8, 15}, {8, 16}}}},
                      {{"Bathroom"}, {{{8, 8}, {6, 12}, {6, 13}}}},
                      {{"Bedroom"}, {{{11, 12}, {6, 12}, {6, 16}}}},
                      {{"BedroomCloset"}, {{{12, 12}, {6, 11}, {6, 16}}}},
                      {{"Livingroom"}, {{{10, 11}, {6, 12}, {6, 13}}}},
                      {{"Storeroom"}, {{{20, 28}, {22, 29}, {22, 28}}}},
                      {{"Street"}, {{{13, 16}, {13, 16}, {13, 16}}}},
                      {{"LockedInStoreroom"}, {{{4, 8}, {4, 16}, {4, 16}}}},
                      {{}, {{{4, 16}, {4, 16}, {4, 16}}}}},
        .evidenceTable = EvidenceTable(),
        .noisePlaces = {{"Bathroom", 22, "Reaction to big noise from bathroom"},
                        {"Storeroom", 23, "Reaction to big noise"},
                        {"Yard", 24, "Reaction to big noise from yard"},
                        {"Kitchen", 25, "Reaction to big noise"},
                        {"Mainroom", 26, "Reaction to big noise"},
                        {"Radio", 27, "Reaction to big noise"},
                        {"Yard Left", 46, "Reaction to big noise from left yard"}},
        .waypointCount = kRefuge + 1,
        .phraseGroups = {"Need water flowers",
                         "Reaction to smoke",
                         "Reaction to bell noise 1",
                         "Reaction to bell noise 2",
                         "Reaction to bell noise 3",
                         "Check Bell First",
                         "Check Bell Second",
                         "Check Bell Third",
                         "Check Bell Never",
                         "ShutUp",
                         "Need check other rooms",
                         "Need check yard",
                         "Need check house",
                         "Fake check door open start",
                         "Fake check door open end",
                         "Fake check door closed start",
                         "Fake check door closed end",
                         "Fake check locker start",
                         "Fake check end",
                         "Reaction to missing player call dad",
                         "Answer for call",
                         "Reaction force detect",
                         "Scolds before chase",
                         "Reaction to player appearance",
                         "Nearby player detection",
                         "Slap",
                         "Start punish broom",
                         "Interim punish broom",
                         "End punish broom",
                         "Start punish mop",
                         "Interim punish mop",
                         "Start punish toilet",
                         "Washer punish toilet",
                         "Wait punish toilet",
                         "Ershik punish toilet",
                         "Angry punish toilet",
                         "End punish toilet",
                         "Knocking act 1",
                         "Knocking act 2",
                         "Reaction after help",
                         "GateWatch call dad for help",
                         "Scream"},
        .animatorParameters = {"Cook", "OpenValve", "CloseValve", "Watering", "Ugh", "Knocking", "WatchGate", "Scared"},
        .lines = {255, 256, 325, 377, 414},
        .cuedLines = {{"Friend", 7}, {"Player", 34}},
    };
    // The table lives until the program ends, so callers can hold the reference without copying.
    return traits;
}

}  // namespace tiptoe
