/*
 * Keeps the services in one registry per run, a list that is searched by interface name. Add
 * either appends, replaces or declines, and the life cycle calls go through CallOnAll in list
 * order.
 */
#include "core/services/ServiceLocator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace tiptoe {
namespace {

using Entry = ServiceLocator::Entry;

struct ServiceRegistry {
    std::vector<Entry> m_Services;
    bool isDisposed = false;

    // The pointer leads into the vector and is good only until an entry is added or removed.
    Entry* Find(std::string_view interfaceType) {
        const auto found = std::ranges::find(m_Services, interfaceType, &Entry::interfaceType);
        return found == m_Services.end() ? nullptr : &*found;
    }
};

void CallOnAll(void (IService::*operation)()) {
    // A copy, since a service may add or remove others.
    const std::vector<Entry> services = ServiceLocator::Services();
    for (const Entry& entry : services) {
        if (entry.service) (*entry.service.*operation)();
    }
}

}  // namespace

const std::vector<Entry>& ServiceLocator::Services() { return PerRun<ServiceRegistry>().m_Services; }

IService* ServiceLocator::Find(std::string_view interfaceType) {
    const Entry* entry = PerRun<ServiceRegistry>().Find(interfaceType);
    return entry ? entry->service.get() : nullptr;
}

void ServiceLocator::Add(std::string_view interfaceType, std::shared_ptr<IService> implementation, bool replace) {
    auto& registry = PerRun<ServiceRegistry>();
    if (registry.isDisposed) return;
    Entry* entry = registry.Find(interfaceType);
    if (!entry) {
        registry.m_Services.push_back({std::string(interfaceType), std::move(implementation)});
    } else if (replace) {
        // The entry keeps its place, so replacing a service does not change the order of the
        // calls.
        entry->service = std::move(implementation);
    } else {
        Log::Info("[ServiceLocator.Add] {0} is already created", interfaceType);
    }
}

void ServiceLocator::Remove(std::string_view interfaceType) {
    std::erase_if(PerRun<ServiceRegistry>().m_Services,
                  [interfaceType](const Entry& entry) { return entry.interfaceType == interfaceType; });
}

void ServiceLocator::Init() {
    CallOnAll(&IService::InitDeps);
    CallOnAll(&IService::Start);
}

void ServiceLocator::CleanUp() { CallOnAll(&IService::Clean); }

// Assigning a new registry releases the services, and the flag makes each later Add return without
// effect.
void ServiceLocator::Dispose() { PerRun<ServiceRegistry>() = {.isDisposed = true}; }

}  // namespace tiptoe
