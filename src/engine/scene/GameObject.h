#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace fc {

struct Scene;
struct Template;

/// What an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene: a pose, children and components. Its parent owns it, or its scene if it has none.
class GameObject final : public Tracked {
public:
    /// An active object at its parent's origin and on its parent's layer; with no parent, in the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& CreateChild(std::string childName, Vec3 position = {}, Quat rotation = {});
    /// The first active object of that name in any scene. Walks the whole world: not for every frame.
    static GameObject* Find(std::string_view name);

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerRecursively(int newLayer);

    bool IsActive() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    GameObject* Parent() const { return parent; }
    GameObject& Root();
    void SetParent(GameObject* newParent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(index); }
    /// A copy, so that the loop over it may move or destroy them.
    std::vector<GameObject*> Children() const;
    /// By name, or by a path of names such as "Door/Handle". Inactive ones are found too.
    GameObject* FindChild(std::string_view path) const;
    /// The first of that name at any depth.
    GameObject* FindDescendant(std::string_view wanted) const;
    /// Also true of the object itself.
    bool IsChildOf(const GameObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped, so a large index means last.
    void SetSiblingIndex(int index);

    // Pose, relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }

    // Pose in the world

    const Mat4& WorldMatrix() const { return WorldPose().matrix; }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return WorldPose().rotation; }
    /// Exact unless a rotated child has an unevenly scaled ancestor.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Differs from its last reading whenever the world pose may have changed since.
    std::uint32_t PoseVersion() const { return WorldPose().version; }
    /// From now on the components get OnPoseChanged.
    void WatchPose() { poseWatched = true; }

    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4{local, 1}; }
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// Directions ignore scale.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    // Components. T may be a base class or an interface.

    /// On an active object, outside a template or scene builder, OnCreate and OnEnable have run when this returns.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), OverriddenTicks<T>()));
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    /// For a component that must be there: its absence is a fault.
    template <class T>
    T& Require() const {
        T* match = GetComponent<T>();
        if (!match)
            ThrowMissingComponent();
        return *match;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* match = GetComponent<T>();
        return match ? *match : AddComponent<T>();
    }
    /// This object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !parent ? match : parent->GetComponentInParent<T>();
    }
    /// This object, then its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* match = nullptr;
        VisitComponents([&](Component& each) { return (match = dynamic_cast<T*>(&each)) != nullptr; }, includeInactive);
        return match;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        VisitComponents(CollectInto(matches), includeInactive);
        return matches;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components)
            CollectInto(matches)(*component);
        return matches;
    }
    /// Searches the active objects of every scene: not for every frame.
    template <class T>
    static T* FindComponent() {
        T* match = nullptr;
        VisitWorld([&](Component& each) { return (match = dynamic_cast<T*>(&each)) != nullptr; });
        return match;
    }
    template <class T>
    static std::vector<T*> FindComponents() {
        std::vector<T*> matches;
        VisitWorld(CollectInto(matches));
        return matches;
    }
    /// FindComponents of several types in one walk, which costs as much as one search: a city has tens of thousands
    /// of components.
    template <class... T>
    static std::tuple<std::vector<T*>...> FindComponentsOfEach() {
        std::tuple<std::vector<T*>...> matches;
        VisitWorld([&](Component& each) {
            (CollectInto(std::get<std::vector<T*>>(matches))(each), ...);
            return false;
        });
        return matches;
    }
    /// Calls a hook on each created component, enabled or not. The hook may add and destroy anything.
    void Notify(const std::function<void(Component&)>& hook) const;

    /// The template that this object is the root of, if any.
    const std::shared_ptr<const Template>& Origin() const { return origin; }

private:
    friend class World;
    friend GameObject& Instantiate(const Template&, GameObject*, const std::function<void(GameObject&)>&);

    /// Returns true to end the walk.
    using Visitor = std::function<bool(Component&)>;

    struct CachedPose {
        Mat4 matrix;
        Quat rotation;
        std::uint32_t version = 0;
        bool stale = true;
    };

    template <class T>
    static constexpr std::uint8_t OverriddenTicks() {
        // An override that is private or overloaded fails the test too, and so counts.
        using Inherited = void (Component::*)();
        // clang-format off
        return (requires { { &T::Start } -> std::same_as<Inherited>; } ? 0 : 1) |
               (requires { { &T::FixedUpdate } -> std::same_as<Inherited>; } ? 0 : 2) |
               (requires { { &T::Update } -> std::same_as<Inherited>; } ? 0 : 4) |
               (requires { { &T::LateUpdate } -> std::same_as<Inherited>; } ? 0 : 8);
        // clang-format on
    }
    template <class T>
    static auto CollectInto(std::vector<T*>& matches) {
        return [&matches](Component& each) {
            if (T* match = dynamic_cast<T*>(&each))
                matches.push_back(match);
            return false;
        };
    }

    GameObject() = default;
    Component& Attach(std::unique_ptr<Component> component, std::uint8_t ticks);
    [[noreturn]] void ThrowMissingComponent() const;
    bool VisitComponents(const Visitor& visitor, bool includeInactive) const;
    static void VisitWorld(const Visitor& visitor);
    std::vector<Ref<Component>> ComponentsInTree() const;
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    void NotifyParent() const;
    void RefreshActive();
    void SpreadActive(std::vector<Ref<Component>>& affected);
    const CachedPose& WorldPose() const {
        if (cached.stale)
            RefreshPose();
        return cached;
    }
    void RefreshPose() const;
    void InvalidatePose();

    std::string name, tag;
    GameObject* parent = nullptr;
    /// Set on roots only.
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const Template> origin;
    Vec3 localPosition, localScale{1};
    Quat localRotation;
    mutable CachedPose cached;
    int layer = 0;
    bool activeSelf = true, activeInHierarchy = true, dying = false, poseWatched = false;
};

/// Destroys at the end of the frame, or so many scaled seconds later. Null and repeated requests are ignored.
void Destroy(GameObject* object, float delay = 0);
/// Removes the component alone.
void Destroy(Component* component, float delay = 0);
/// Runs the teardown hooks and empties every Ref now. The memory stays until the end of the frame, so this is safe from
/// inside the object's own hooks.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
/// Lets the object's root survive scene loads.
void DontDestroyOnLoad(GameObject& object);

} // namespace fc
