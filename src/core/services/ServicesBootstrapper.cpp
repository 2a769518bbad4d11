/*
 * Builds the run's services when the first bootstrapper is created. Configured classes are added
 * first and defaults fill the interfaces still free; only then does Init connect and start them
 * all. From then on each scene unload triggers a clean-up, and the end of this component disposes
 * of the locator.
 */
#include "core/services/ServicesBootstrapper.h"

#include <ranges>

#include "core/services/ServiceModule.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"

namespace tiptoe {
namespace {

/// The latest module that has a type of that name.
const ServiceModule& ByName(const std::string& name) {
    // Newest first, so a module added later can take over a name from an older one.
    for (const ServiceModule& module : ServiceModule::Loaded() | std::views::reverse) {
        if (module.Find(name)) return module;
    }
    throw Fault("no module has the service type " + name);
}

const ServiceType& TypeIn(const ServiceModule& module, const std::string& name) {
    const ServiceType* type = module.Find(name);
    if (!type) throw Fault("there is no service type " + name);
    return *type;
}

void Create(std::string_view interfaceType, const ServiceType& implementationType, bool replace) {
    // Interfaces have no create function, so an entry that names one as its implementation ends
    // here.
    if (!implementationType.create) throw Fault("the service type " + implementationType.name + " cannot be created");
    ServiceLocator::Add(interfaceType, implementationType.create(), replace);
}

}  // namespace

void BSConfigEntry::Describe(Type<BSConfigEntry>& type) {
    type.Field("m_Interface", &BSConfigEntry::m_Interface).Field("m_Implementation", &BSConfigEntry::m_Implementation);
}

void BootstrapperConfig::Describe(Type<BootstrapperConfig>& type) {
    type.Field("Entries", &BootstrapperConfig::Entries);
}

void ServicesBootstrapper::Describe(Type<ServicesBootstrapper>& type) {
    type.Field("m_Config", &ServicesBootstrapper::m_Config);
}

void ServicesBootstrapper::OnCreate() {
    m_IsDisposing = ClaimInstance(m_Instance, *this);
    if (!m_IsDisposing) return;
    Owner().MakePersistent();
    Bootstrap();
    Scenes::OnUnloaded().Add(this, &ServicesBootstrapper::OnSceneUnloaded);
}

void ServicesBootstrapper::OnDestroy() {
    if (m_IsDisposing) ServiceLocator::Dispose();
}

void ServicesBootstrapper::Bootstrap() {
    AddCustomImplementations();
    AddDefaultImplementations();
    ServiceLocator::Init();
}

void ServicesBootstrapper::AddCustomImplementations() {
    const List<BSConfigEntry>& entries = m_Config->Entries;
    if (entries.empty()) return;
    // The first entry's interface picks the module for the whole configuration; a later entry with
    // a type from another module is a fault.
    const ServiceModule& module = ByName(entries[0].m_Interface);
    for (const BSConfigEntry& entry : entries) {
        // With replace set, the last of several entries for one interface wins.
        Create(TypeIn(module, entry.m_Interface).name, TypeIn(module, entry.m_Implementation), true);
    }
}

void ServicesBootstrapper::AddDefaultImplementations() {
    for (const ServiceModule& module : ServiceModule::Loaded() | std::views::reverse) {
        for (const ServiceType& type : module.types) {
            // Without replace, the first to arrive stays: a configured class beats a default, and
            // a newer module's default beats an older one's. The object is constructed before Add
            // decides, so the constructor of a default runs even when it is then turned down.
            if (!type.defaultImplementationOf.empty()) Create(type.defaultImplementationOf, type, false);
        }
    }
}

void ServicesBootstrapper::OnSceneUnloaded() { ServiceLocator::CleanUp(); }

}  // namespace tiptoe
