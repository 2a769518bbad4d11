#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace tiptoe {

class AttributionSdk;

/// Sends the game's named events to the device's analytics service. Every name passes `Filter` first.
class TOLVAnalytics : public Component {
public:
    static void Describe(Type<TOLVAnalytics>& type);
    static inline Ref<TOLVAnalytics> _Instance;
    /// The live service; a fault when there is none, which the ad facade swallows.
    static TOLVAnalytics& Instance();

    /// Leading full stops, digits and spaces go; spaces become "_", and each run of anything but ASCII letters,
    /// digits and "_" becomes one "_".
    static std::string Filter(std::string_view name);

    void OnCreate() override;
    void OnStart() override;

    void LogScreen(std::string_view name);

    /// The dependency check has come back and found the service usable.
    bool IsReady() const { return ready; }

private:
    Sequence CheckDependencies();

    bool ready = false;
};

/// Connects the attribution service at start and hands it to the ad networks.
class TenjinAnalytics : public Component {
public:
    static void Describe(Type<TenjinAnalytics>& type);
    static inline Ref<TenjinAnalytics> Instance;

    void OnCreate() override;
    void OnStart() override;

    void LogScreen(std::string_view name);
    AttributionSdk* GetTenjin() const { return tenjin; }

    AttributionSdk* tenjin = nullptr;

private:
    Sequence Connect();

    bool duplicate = false;
};

}  // namespace tiptoe
