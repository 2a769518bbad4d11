#include "ReachCheck.h"

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <set>

#include "engine/assets/Blueprint.h"
#include "engine/assets/Content.h"
#include "engine/describe/TypeRegistry.h"
#include "engine/scene/Scenes.h"

namespace tiptoe::playtest {
namespace {

/// What the game has that no player ever meets, each with why that is right here. Keep it short and true: the check
/// fails on anything missing from it, and on an entry that the content has come to place or bind, so it only shrinks.
/// A component is named as content names it; an operation as Type.Operation, with the type that describes it.
const std::map<std::string, std::string, std::less<>> kNeverMet = {
    {"AddDestroyer", "a mark with no behaviour, which nothing of ours looks for"},
    {"TolvAdsSafeArea", "a mark with no behaviour, which nothing of ours looks for"},
    {"TOLVAdsMenuItem", "marks the ad toolkit's menu in an editor; this game has no editor"},
    {"GDPRScript", "asks nothing: consent has no panel in this game"},
    {"SaveDebugger", "a developer's save commands; a player's game saves as he plays"},
    {"SaveTest", "a developer's holder for trying the save file by hand"},
    {"MenuTransform", "a developer's panel for posing the characters"},
    {"SpawnAndChangeAnimator", "a developer's tool for trying the characters' controllers"},
    {"PlayerSettings", "a developer's debug panel of what the player can do"},
    {"ShowTimeScale", "a developer's slider for the time scale"},
    {"TimeScaleEdit", "a developer's slider for the time scale"},
    {"FPSDisplay", "a developer's frame-rate counter"},
    {"Audio_Controller", "a mark with no behaviour, which nothing of ours looks for"},
    {"CrossPromoController.HideNativeBanner", "our own cards lie over the MREC, so none needs to send it away"},
    {"HideBanner.StopHiding", "a panel's hiding run ends by itself after 5 s or as it closes; none needs it sooner"},
    {"HideBannerHandler.HideBanner", "the button's own tap hides the banner for an ad; no panel offers a choice of ad"},
    {"SessionManager.ToggleNeedSkipMenu",
     "every restart comes back to the house's title, where day or night is chosen"},
    {"SkipPuzzleAds.StartEvent", "a puzzle is skipped here only with its ad, never for nothing"},
    {"TolvPlayable.playCutscene", "our cutscenes are started by the game's flow, or play as they come"},
    {"BakeLightMap", "records of how to arrange the scene for baking its lighting; nothing here is baked"},
    {"LightMap", "holds baked light maps and probes; our rooms are lit as they play, and nothing here is baked"},
    {"Prank.Loading", "the prank mode's every change of scene already covers and uncovers through the loading screen"},
    {"Event_Build", "tells a built game from a run in an editor, and this game has no editor"},
    {"PlayRandomClipOnLimitAngle",
     "hears a swing hung on a physics hinge; the yard's swing sways by a clip, and creaks through PlayRandomClip"},
    {"GameTimeController", "a developer's way to set the time scale"},
    {"Performance_Setting", "the settings' graphics button sets the one quality level; a second chooser would undo it"},
    {"SaveEvent", "progress is kept in preferences as he plays; no screen here saves or loads the house"},
    {"SelectDifficulty", "a screen of plain buttons for the difficulty; ours is the screen of cards"},
    {"DifficultySelectioNormal", "a screen of plain buttons for the difficulty; ours is the screen of cards"},
    {"VirtualButton", "the touch controls hold the game's buttons with TouchButton, which follows a finger of its own"},
    {"IApCategorize", "the game sells nothing for money, so the shop has no pages of products to tab between"},
    {"TabBar", "the one screen with tabs, the customisation, switches them with its ItemSelector"},
    {"OpenGender", "it shows the boy each time it is enabled; the customisation opens on the child already chosen"},
    {"ResourceTracker", "nothing adds to its counters: the wheel pays each prize into its own store"},
    {"ChangeLineTextOnLanguage",
     "our font gives every script the line height it needs; tightening the tall ones would make their lines touch"},
    {"ChangeRectPosXOnLanguage",
     "no widget here is placed by hand beside a caption: rows lay them out in every language"},
    {"BoyHoldingDiary", "no scene of ours has a diary for the boy to hold"},
    {"EasyModeBellSizer", "no task of the Practice guide here is to find a bell"},
    {"IndexIncreasingManually", "every task of the Practice guide here ends as its own thing is opened or unlocked"},
    {"EventOnChangeLanguage", "what changes with the language, the texts and the flag shown, follows it already"},
    {"VeskEventInteractionNpc",
     "in the computer's game the captor moves things on the player's side, so nothing counts as a character's"},
    {"VeskEventInteractionPlayer",
     "in the computer's game every change counts as the player's, so it would only repeat VeskEventInteraction"},
};

/// What no content places yet, as found when this check was written: work still to do, not a reason. Each is to be
/// placed where the game needs it, or moved to the list above with its reason; the check fails on one that comes to
/// be placed, so that this list too only shrinks, and on anything new.
// clang-format off
const std::set<std::string, std::less<>> kNotPlacedYet = {
    // Of the house.
    "Add_Force", "AnimationEvents", "ChangeMaterials", "ChangePosition", "ChangeVertexColor", "CheckSittingPlayerEvent",
    "CopyTimeToCode", "DetachFromParent", "DetectLostEvent", "DetectObjectEvent", "DynamicVolumeAudio",
    "EventInteractionGroup", "EventMovement", "Event_IF_Transform", "Event_Platform", "Event_TimerUnscaled",
    "Event_TriggerCheckRequiredItems", "FrenselControllerWithIndex", "HingeJointController",
    "LightMapEnterenceController", "ManagerChangePosition", "MoveDynamicObject", "Nightstand", "ObjectController",
    "RandomRotate", "ResetGlassShards", "ResetInteraction", "ResetPhysics", "RubikCube", "SetChildToTarget",
    "SetIsTriggerIsKinematic", "SetNewParent", "SetNewScale", "Set_RectTransform_Local", "Set_Transform",
    "Set_Transform_Local", "SkipTimeline", "SpawnItems", "SpawnPrefab", "TakeItClick", "TakeItemWithTag",
    "TransformationToTarget", "UpdateStateItemAfterTake",
    // Of the core services.
    "EventInteractionPlayer", "InteractableToggleObjects",
    // Of the front end.
    "AdjustWidthToImage", "AnimationPanel", "EasyModeDetectionEventTriggers", "InteractorForme", "ModeMenuButton",
    "MousePositionTracker", "MoveUI", "RotateWheels", "UnlockHelperEasyMode",
    // Of the characters.
    "FishController", "MadeBigNoise", "WakeUpRBInterval",
    // Of the engine.
    "CartTrack", "HingeJoint", "TrackCart",
};
// clang-format on

/// A component is placed by content, or added by code; an operation is bound by content.
struct Reach {
    std::set<std::string, std::less<>> placed;
    /// Type as written and operation.
    std::set<std::pair<std::string, std::string>> bound;
};

bool IsComponentKey(const TypeRegistry& types, const std::string& key) {
    if (key.empty()) return false;
    const TypeInfo* type = types.Find(key);
    return type && type->create;
}

/// `path:Type.Operation`, `Type.Operation` or `Object.SetActive`: the type and the operation, if it is one.
void NoteCall(const TypeRegistry& types, std::string_view text, Reach& reach) {
    const size_t typeStart = text.rfind(':') + 1, dot = text.rfind('.');
    if (dot == text.npos || dot < typeStart) return;
    const std::string_view typeName = text.substr(typeStart, dot - typeStart), name = text.substr(dot + 1);
    const TypeInfo* type = types.Find(typeName);
    if (!type) return;
    for (const OperationInfo& operation : type->operations) {
        if (operation.name == name) return static_cast<void>(reach.bound.emplace(typeName, name));
    }
}

void NoteCalls(const TypeRegistry& types, const Node& node, Reach& reach) {
    if (node.IsText()) return NoteCall(types, node.Text(), reach);
    for (const Node& item : node.Items()) NoteCalls(types, item, reach);
    for (const Node::Entry& entry : node.Entries()) {
        NoteCall(types, entry.key, reach);
        NoteCalls(types, entry.value, reach);
    }
}

/// Every key of a map that names a component, however deep: a prefab as it is written, with its parameters unfilled.
void NoteComponents(const TypeRegistry& types, const Node& node, Reach& reach) {
    for (const Node& item : node.Items()) NoteComponents(types, item, reach);
    for (const Node::Entry& entry : node.Entries()) {
        if (IsComponentKey(types, entry.key) && entry.value.Text() != "none") reach.placed.insert(entry.key);
        NoteComponents(types, entry.value, reach);
    }
}

void NotePlaced(const TypeRegistry& types, const Blueprint& object, Reach& reach) {
    for (const Node::Entry& entry : object.description.Entries()) {
        if (IsComponentKey(types, entry.key) && entry.value.Text() != "none") reach.placed.insert(entry.key);
    }
    NoteCalls(types, object.description, reach);
    for (const auto& child : object.children) NotePlaced(types, *child, reach);
}

Reach WhatContentReaches(const TypeRegistry& types) {
    Reach reach;
    for (const std::string& scene : Scenes::Names()) {
        for (const auto& object : ExpandScene(scene)) NotePlaced(types, *object, reach);
    }
    // A prefab that no scene uses may still be spawned by code. Expanding one without its parameters would only
    // report them missing, so it is read as written.
    for (const auto& [name, prefab] : Content::Entries(kPrefabFolder)) NoteComponents(types, prefab, reach);
    // Clips, timelines and the like call operations too, from files that are no scene.
    for (const std::string& file : Content::FilesIn("", ".yaml")) NoteCalls(types, Content::Yaml(file), reach);
    for (const TypeInfo& (*type)() : detail::AddedByCode()) reach.placed.insert(type().name);
    // A base runs in every kind of it that is placed.
    for (const std::string& name : std::vector<std::string>(reach.placed.begin(), reach.placed.end())) {
        if (const TypeInfo* type = types.Find(name)) {
            for (const TypeInfo* base : type->bases) reach.placed.insert(base->name);
        }
    }
    return reach;
}

/// The class that first describes the operation: a subclass inherits it with its mark.
const TypeInfo& DescribedIn(const TypeInfo& type, const OperationInfo& operation) {
    for (auto base = type.bases.rbegin(); base != type.bases.rend(); ++base) {
        for (const OperationInfo& own : (*base)->operations) {
            if (own.name == operation.name && own.boundInContent) return **base;
        }
    }
    return type;
}

bool IsBound(const TypeRegistry& types, const Reach& reach, const TypeInfo& describedIn, const std::string& name) {
    return std::ranges::any_of(reach.bound, [&](const auto& call) {
        const TypeInfo* on = types.Find(call.first);
        return call.second == name && on && on->IsCalled(describedIn.name);
    });
}

/// An entry of the list that the content now places or binds. One that names nothing marked yet is left alone: it
/// comes with the work that places it.
bool IsMet(const TypeRegistry& types, const Reach& reach, const std::string& entry) {
    if (const TypeInfo* type = types.Find(entry)) return reach.placed.contains(type->name);
    const size_t dot = entry.rfind('.');
    const TypeInfo* type = dot == entry.npos ? nullptr : types.Find(std::string_view(entry).substr(0, dot));
    if (!type) return false;
    const std::string name = entry.substr(dot + 1);
    const auto marked = std::ranges::find_if(type->operations, [&](const OperationInfo& operation) {
        return operation.name == name && operation.boundInContent;
    });
    return marked != type->operations.end() && IsBound(types, reach, DescribedIn(*type, *marked), name);
}

}  // namespace

bool CheckReach(const TypeRegistry& types) {
    const Reach reach = WhatContentReaches(types);
    std::set<std::string, std::less<>> unmet;
    for (const auto& [name, type] : types.All()) {
        if (!type->create) continue;
        if (!reach.placed.contains(type->name)) {
            unmet.insert(type->name);
            continue;
        }
        for (const OperationInfo& operation : type->operations) {
            if (!operation.boundInContent) continue;
            const TypeInfo& describedIn = DescribedIn(*type, operation);
            if (!IsBound(types, reach, describedIn, operation.name))
                unmet.insert(describedIn.name + "." + operation.name);
        }
    }

    bool passes = true;
    for (const std::string& name : unmet) {
        if (kNeverMet.contains(name) || kNotPlacedYet.contains(name)) continue;
        const bool component = types.Find(name) != nullptr;
        fmt::print(stderr, "{} {}: no player meets it. Place it where the game needs it, or say why not in {}\n", name,
                   component ? "is placed by no scene or prefab and added by no code" : "is bound by no content",
                   "tools/playtest/ReachCheck.cpp");
        passes = false;
    }
    std::vector<std::string_view> listed(kNotPlacedYet.begin(), kNotPlacedYet.end());
    for (const auto& [name, reason] : kNeverMet) listed.push_back(name);
    for (const std::string_view name : listed) {
        if (unmet.contains(name) || !IsMet(types, reach, std::string(name))) continue;
        fmt::print(stderr, "{} is placed or bound now: take it off the list in tools/playtest/ReachCheck.cpp\n", name);
        passes = false;
    }
    return passes;
}

}  // namespace tiptoe::playtest
