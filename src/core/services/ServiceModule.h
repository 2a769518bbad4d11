#pragma once

#include "core/services/ServiceLocator.h"

namespace tiptoe {

/// A service interface or class, as the bootstrapper's configuration names it.
struct ServiceType {
    std::string name;
    /// Null for an interface.
    std::shared_ptr<IService> (*create)() = nullptr;
    /// The interface that this class stands in for when the configuration names no other.
    std::string defaultImplementationOf;

    template <class T, class DefaultOf = void>
    static ServiceType Of() {
        ServiceType type{NameOfType(typeid(T))};
        if constexpr (!std::is_abstract_v<T>)
            type.create = []() -> std::shared_ptr<IService> { return std::make_shared<T>(); };
        if constexpr (!std::is_void_v<DefaultOf>) type.defaultImplementationOf = NameOfType(typeid(DefaultOf));
        return type;
    }
};

/// Service types that belong together.
struct ServiceModule {
    std::vector<ServiceType> types;

    const ServiceType* Find(std::string_view name) const;
    /// The run's modules, oldest first. It starts with the game's own.
    static std::vector<ServiceModule>& Loaded();
};

}  // namespace tiptoe
