#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace tiptoe {

/// Calls its subscribers in the order they came. A subscription ends with either party.
/// Handlers may subscribe, unsubscribe or destroy the event; one added during a raise waits for the next.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    ~Event() { Clear(); }

    /// The handler is a method of the owner or any callable; it takes the event's arguments or none.
    /// Adding the same handler twice calls it twice.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            Append(*owner, KeyOf(handler), [owner, handler]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
                    (owner->*handler)(args...);
                } else {
                    (owner->*handler)();
                }
            });
        } else if constexpr (std::is_invocable_v<Handler, Args...>) {
            Append(*owner, {}, std::move(handler));
        } else {
            Append(*owner, {}, [handler = std::move(handler)](Args...) { handler(); });
        }
    }

    /// Removes one subscription of that method, the latest.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        if (!shared) return;
        for (auto it = shared->subscribers.rbegin(); it != shared->subscribers.rend(); ++it) {
            if ((*it)->owner == owner->GetHandle() && (*it)->key == KeyOf(method)) {
                (*it)->owner = {};
                return;
            }
        }
    }

    void RemoveAll(const Tracked* owner) {
        if (!shared) return;
        for (auto& subscriber : shared->subscribers) {
            if (subscriber->owner == owner->GetHandle()) subscriber->owner = {};
        }
    }

    void Clear() {
        if (!shared) return;
        for (auto& subscriber : shared->subscribers) subscriber->owner = {};
    }

    void Raise(Args... args) const {
        if (!shared) return;
        const Raising raising(shared);
        const auto& subscribers = raising.shared->subscribers;
        for (size_t i = 0, count = subscribers.size(); i < count; ++i) {
            if (Tracked::Resolve(subscribers[i]->owner)) subscribers[i]->call(args...);
        }
    }

private:
    using Key = std::array<char, 2 * sizeof(void*)>;
    struct Subscriber {
        Tracked::Handle owner;
        Key key;
        std::function<void(Args...)> call;
    };
    struct Shared {
        std::vector<std::unique_ptr<Subscriber>> subscribers;
        int raises = 0;
    };
    /// Keeps the list alive and in place while its handlers run.
    struct Raising {
        explicit Raising(std::shared_ptr<Shared> list) : shared(std::move(list)) { ++shared->raises; }
        ~Raising() { --shared->raises; }
        std::shared_ptr<Shared> shared;
    };

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    void Append(const Tracked& owner, Key key, std::function<void(Args...)> call) {
        if (!shared) shared = std::make_shared<Shared>();
        if (shared->raises == 0) {
            std::erase_if(shared->subscribers, [](const auto& old) { return !Tracked::Resolve(old->owner); });
        }
        shared->subscribers.emplace_back(new Subscriber{owner.GetHandle(), key, std::move(call)});
    }

    std::shared_ptr<Shared> shared;
};

}  // namespace tiptoe
