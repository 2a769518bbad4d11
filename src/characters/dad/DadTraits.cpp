/*
 * Supplies the fixed data that sets Dad apart: names, places, search and evidence tables, noise
 * reactions, animator names and line numbers. It holds no logic of its own; Dad hands the whole
 * set out by reference, so changing his data means editing the table rather than code.
 */
#include "characters/dad/Dad.h"

namespace tiptoe {

// The table is a function-local static: it is built once, on the first call, and later calls
// return the same object, so the reference stays valid until the program shuts down.
const ParentTraits& Dad::OwnTraits() {
    // Designated initialisers must keep the order in which ParentTraits declares its members, or
    // this does not compile. Each seek row pairs a list of places with three number pairs, and
    // both tables end in a row with no place names. That last seek row spans 20 to 32, which
    // encloses the pairs above it, and the last evidence row names each place found in the rows
    // above. The waypoint count is one more than kInsideStoreroom, so that index is the highest
    // the count covers.
    static const ParentTraits traits{
        .name = "Dad",
        .homePlace = "Livingroom",
        .firstWindowToCheck = "9_Window_B",
        .graceSeconds = 2,
        .seekTable = {{{"Mainroom"}, {{{20, 23}, {24, 28}, {22, 29}}}},
                      {{"MainroomLocker"}, {{{20, 20}, {23, 25}, {26, 29}}}},
                      {{"MainroomCloset"}, {{{21, 21}, {23, 25}, {26, 29}}}},
                      {{"Kitchen"}, {{{24, 27}, {23, 30}, {22, 29}}}},
                      {{"Bedroom"}, {{{26, 28}, {22, 25}, {22, 30}}}},
                      {{"BedroomCloset"}, {{{28, 28}, {22, 25}, {22, 30}}}},
                      {{"Storeroom", "Bathroom", "Livingroom"}, {{{20, 28}, {22, 29}, {22, 28}}}},
                      {{"Street"}, {{{29, 32}, {29, 32}, {22, 25}}}},
                      {{}, {{{20, 32}, {20, 32}, {20, 32}}}}},
        .evidenceTable = {{{"Corridor", "Mainroom", "Livingroom"}, {"Corridor", "Livingroom", "Mainroom"}},
                          {{"Bedroom"}, {"Bedroom", "Livingroom", "Corridor", "Mainroom"}},
                          {{"CoffeeTable"}, {"CoffeeTable", "Livingroom", "Corridor", "Mainroom"}},
                          {{"Bathroom", "Corridor from bathroom"},
                           {"Bathroom", "Corridor", "Livingroom", "Mainroom", "Corridor from bathroom"}},
                          {{"Yard"}, {"Yard", "Corridor", "Livingroom", "Mainroom", "Corridor from bathroom"}},
                          {{},
                           {"Bedroom", "Mainroom", "Livingroom", "Corridor", "Bathroom", "CoffeeTable", "Yard",
                            "Corridor from bathroom"}}},
        .noisePlaces = {{"Bedroom", 46, "Reaction to big noise from bedroom"},
                        {"Yard", 47, "Reaction to big noise from yard"},
                        {"Mainroom", 43, "Reaction to big noise"}},
        .waypointCount = kInsideStoreroom + 1,
        .phraseGroups = {"Need check phone", "Reaction to phone", "Reaction to football", "Need go toilet", "Peesing",
                         "Reaction to missing player call mom", "Almost caught up", "Punish Running Wait",
                         "Punish Running Missing", "Punish Running Chase", "Scolds while running punishment",
                         "Reaction on Locked", "Reaction to mom's help", "What's going on here", "Ending Roof Start"},
        .animatorParameters = {"WatchTV", "Drink", "Pissing", "WashHand", "Panel", "Sleep", "Kick", "MoveNightstand"},
        .lines = {166, 170, 171, 172, 173, 176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186,
                  187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 204, 208, 211, 297, 298},
        .cuedLines = {{"Player", 34}},
    };
    return traits;
}

}  // namespace tiptoe
