/*
 * Keeps a level for each group and turns it into a factor on the sources in it. SetDecibels stores
 * a clamped level, and Gain adds up levels and trims from a group through its parents before
 * converting the sum once.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/assets/Content.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/describe/Type.h"

namespace tiptoe::AudioMixer {
namespace {

constexpr float kLoudestDecibels = 20;

struct MixerGroup {
    static void Describe(Type<MixerGroup>& type) {
        type.Field("parent", &MixerGroup::parent).Field("trim", &MixerGroup::trim);
    }

    std::string parent;
    /// Decibels added to the exposed parameter, to balance the groups.
    float trim = 0;
    float decibels = 0;
};

struct Mixer {
    NameMap<MixerGroup> groups = ReadSettings<NameMap<MixerGroup>>("mixer");
};

MixerGroup* FindGroup(std::string_view name) {
    NameMap<MixerGroup>& groups = PerRun<Mixer>().groups;
    const auto found = groups.find(name);
    return found == groups.end() ? nullptr : &found->second;
}

}  // namespace

void SetDecibels(std::string_view parameter, float decibels) {
    MixerGroup* group = FindGroup(parameter);
    if (!group) return Log::Warning("The mixer has no parameter {}", parameter);
    // 30 is stored as 20, while -90 and minus infinity both become -80.
    group->decibels = decibels > kSilentDecibels ? std::min(decibels, kLoudestDecibels) : kSilentDecibels;
}

float Decibels(std::string_view parameter) {
    const MixerGroup* group = FindGroup(parameter);
    return group ? group->decibels : 0;
}

bool HasGroup(std::string_view group) { return FindGroup(group) != nullptr; }

float Gain(std::string_view group) {
    float decibels = 0;
    size_t stepsLeft = PerRun<Mixer>().groups.size();  // groups that are each other's parent must not hang the game
    for (const MixerGroup* at = FindGroup(group); at && stepsLeft-- > 0; at = FindGroup(at->parent)) {
        // One silent group silences all below it; converting -80 would still leave a factor of
        // 0.0001.
        if (at->decibels <= kSilentDecibels) return 0;
        decibels += at->trim + at->decibels;
    }
    // A level of -4 with a trim of -2 makes -6, a factor of about 0.5. An unknown group gives 1.
    return std::pow(10.f, decibels / 20);
}

}  // namespace tiptoe::AudioMixer
