#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace fc {

/// Tells whether a Tracked object still exists. Cheap to copy and safe to keep for ever. Main thread only.
class Lifetime {
public:
    bool IsAlive() const { return slot != nullptr && (*slot & ~kDeaf) == generation; }
    /// Alive, and not yet being torn down: whether the object's event handlers still run.
    bool IsListening() const { return slot != nullptr && *slot == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    /// Generations are even; the low bit of a slot marks an object whose teardown has begun.
    static constexpr std::uint32_t kDeaf = 1;
    std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;
};

/// The base of everything that a Ref can point to or that can own an event subscription or a tween.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }
    bool IsAlive() const { return lifetime.IsAlive(); }

protected:
    Tracked();
    ~Tracked() { EndLifetime(); }
    /// Empties every Ref to this object ahead of its destructor.
    void EndLifetime();
    /// Ends the object's event handlers, while Refs to it still hold: from the start of its teardown.
    void StopListening();

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak handle: it reads as null once its target is destroyed. T may be incomplete where the Ref is declared.
/// Following an empty Ref is a fault (see Fault.h), never a wild access.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), lifetime(object ? object->GetLifetime() : Lifetime{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime.IsAlive())
            ThrowEmptyRef();
        return target;
    }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

} // namespace fc
