#pragma once

#include "engine/scene/GameObject.h"

#include <typeinfo>

namespace fc {

/// The name of a class without its namespaces.
std::string ShortTypeName(const std::type_info& type);
void WarnOfMissingSingleton(const std::type_info& type);

/// Base of a component that a scene carries exactly once. A second one destroys its whole object.
template <class T>
class Singleton : public Component {
public:
    /// Empty, with a warning, when no loaded scene has one.
    static Ref<T> Instance() {
        if (!Exists())
            WarnOfMissingSingleton(typeid(T));
        return instance;
    }

    static bool Exists() {
        if (!instance)
            instance = GameObject::FindComponent<T>();
        return instance != nullptr;
    }

    void OnCreate() override {
        if (Exists() && instance != this)
            DestroyImmediate(&Owner());
    }

private:
    static inline Ref<T> instance;
};

} // namespace fc
