#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace tiptoe {

struct BSConfigEntry {
    static void Describe(Type<BSConfigEntry>& type);

    std::string m_Interface, m_Implementation;
};

/// Which class serves each interface that has no default, or should not use it.
struct BootstrapperConfig {
    static constexpr std::string_view kFolder = "services";
    static void Describe(Type<BootstrapperConfig>& type);

    List<BSConfigEntry> Entries;
};

/// Fills the service locator and starts the services, once in a run.
class ServicesBootstrapper : public Component {
public:
    static void Describe(Type<ServicesBootstrapper>& type);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Bootstrap();
    void AddCustomImplementations();
    void AddDefaultImplementations();
    void OnSceneUnloaded();

    static inline Ref<ServicesBootstrapper> m_Instance;
    Asset<BootstrapperConfig> m_Config;
    /// False for a duplicate, whose end must leave the services alone.
    bool m_IsDisposing = true;
};

}  // namespace tiptoe
