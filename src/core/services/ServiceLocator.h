#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace tiptoe {

/// A plain object that lives for the whole run and is reached by its interface.
class IService : public Tracked {
public:
    /// Looks up the other services that this one needs. None of them has started yet.
    virtual void InitDeps() {}
    virtual void Start() {}
    /// After every scene unload.
    virtual void Clean() {}
};

/// The run's services, each under the name of its interface, in the order of registration.
class ServiceLocator {
public:
    struct Entry {
        std::string interfaceType;
        std::shared_ptr<IService> service;
    };

    static const std::vector<Entry>& Services();

    /// Null when there is none. One that is not a T is a fault.
    template <class T>
    static T* Get() {
        IService* service = Find(NameOfType(typeid(T)));
        auto* found = dynamic_cast<T*>(service);
        if (service && !found) throw Fault("the service registered as " + NameOfType(typeid(T)) + " is something else");
        return found;
    }

    static void Add(std::string_view interfaceType, std::shared_ptr<IService> implementation, bool replace);
    static void Remove(std::string_view interfaceType);
    /// Every `InitDeps`, then every `Start`.
    static void Init();
    static void CleanUp();
    /// Drops every service and takes no more.
    static void Dispose();

private:
    static IService* Find(std::string_view interfaceType);
};

}  // namespace tiptoe
