#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string_view>

namespace fc {

class Collider;
class GameObject;
struct Collision;

/// A behaviour attached to a GameObject, which owns it. Made with GameObject::AddComponent.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet known inside the constructor.
    GameObject& Owner() const { return *gameObject; }

    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active object: between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return hookState.live; }

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    /// Calls after so many scaled seconds, even if deactivated by then, but not if destroyed.
    void Invoke(std::string_view name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> call);
    /// With no name, all of this component's calls.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name = {}) const;

    // Hooks. Only components that override an update hook are visited for it.

    /// Once, when the object is first active. In a template or scene: after all of it is built and wired.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update of any kind.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Everything that is destroyed along with this component can still be reached.
    virtual void OnDestroy() {}

    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}
    /// After GameObject::WatchPose: the world pose has changed since it was last read. This runs in the middle of the
    /// change, so only take note of it; it comes again once the pose has been read.
    virtual void OnPoseChanged() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend struct RunningRoutine;

    /// Brings the hooks that have run in line with the component's and its object's switches.
    void RefreshHooks();

    struct HookState {
        /// Bits of World::Tick: the hooks that the type overrides, and the lists that the component stands in.
        std::uint8_t overridden = 0, listed = 0;
        bool created = false, live = false, dying = false;
    };

    GameObject* gameObject = nullptr;
    std::uint32_t routineEpoch = 0;
    HookState hookState;
    bool enabledSelf = true;
};

} // namespace fc
