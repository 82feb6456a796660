#pragma once

#include "engine/core/Fault.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace fc {

/// A multicast event. Every handler has an owner and ends with it, as soon as the owner's teardown begins, so nothing
/// has to unsubscribe when it is destroyed (an `OnDestroy` needs no `RemoveAll(this)`) and a static event needs no
/// reset. A raise calls the handlers present at that moment, oldest first; a handler added twice runs twice.
template <class... Args>
class Event {
public:
    /// `handler` is a method of the owner (`&Hud::OnMessage`) or any callable.
    template <std::derived_from<Tracked> Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsListening(); });
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            const auto call = [owner, handler](Args... args) { (owner->*handler)(args...); };
            entries.push_back({owner->GetLifetime(), KeyOf(handler), call});
        } else {
            entries.push_back({owner->GetLifetime(), {}, std::move(handler)});
        }
    }

    /// Removes the newest registration of that method, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        for (std::size_t i = entries.size(); i-- > 0;) {
            if (entries[i].owner == owner->GetLifetime() && entries[i].method == KeyOf(method)) {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    void RemoveAll(const Tracked* owner) {
        std::erase_if(entries, [owner](const Entry& entry) { return entry.owner == owner->GetLifetime(); });
    }
    void Clear() { entries.clear(); }

    bool HasHandlers() const {
        for (const Entry& entry : entries)
            if (entry.owner.IsListening())
                return true;
        return false;
    }

    void Raise(Args... args) const {
        // A handler may change the list, or destroy the event itself.
        const std::vector<Entry> snapshot = entries;
        for (const Entry& entry : snapshot)
            if (entry.owner.IsListening())
                Guarded([&] { entry.call(args...); });
    }

private:
    using MethodKey = std::array<std::byte, sizeof(void (Tracked::*)())>;

    struct Entry {
        Lifetime owner;
        MethodKey method;
        std::function<void(Args...)> call;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, key.size());
        return key;
    }

    std::vector<Entry> entries;
};

/// Wraps a callback so that it does nothing once its owner is gone: for answers that arrive later.
template <class Callback>
auto WhileAlive(const Tracked* owner, Callback callback) {
    return [lifetime = owner->GetLifetime(), callback = std::move(callback)](auto&&... args) {
        if (lifetime.IsAlive())
            callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace fc
