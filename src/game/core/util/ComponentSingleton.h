#pragma once

#include "game/core/util/Singleton.h"

namespace fc::Util {

/// Base of a component that makes itself on first use and survives scene loads. A second one destroys its object.
template <class T>
class ComponentSingleton : public Component {
public:
    static bool Exists() { return s_Instance != nullptr; }

    static Ref<T> Instance() {
        if (!s_Instance)
            s_Instance = GameObject::FindComponent<T>();
        if (!s_Instance) {
            GameObject& holder = GameObject::Create("");
            DontDestroyOnLoad(holder);
            s_Instance = holder.AddComponent<T>();
            holder.SetName(s_Instance->GetGameObjectName());
        }
        return s_Instance;
    }

    static void DestroySingleton() {
        if (Exists())
            DestroyImmediate(&s_Instance->Owner());
    }

    virtual std::string GetGameObjectName() const { return ShortTypeName(typeid(T)); }

    void OnCreate() override {
        if (Exists() && s_Instance != this)
            DestroyImmediate(&Owner());
        else
            s_Instance = static_cast<T*>(this);
    }

private:
    static inline Ref<T> s_Instance;
};

} // namespace fc::Util
