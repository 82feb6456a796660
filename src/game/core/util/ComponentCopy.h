#pragma once

#include "engine/scene/GameObject.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <typeinfo>

namespace fc::ExtensionMethods {

/// Copies the described fields of `other` into `component` and returns it; null if the two differ in type.
template <class T>
T* GetCopyOf(T& component, const T& other) {
    if (typeid(component) != typeid(other))
        return nullptr;
    using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { component.*field.pointer = other.*field.pointer; });
    return &component;
}

/// Gives the object a component with the described fields of `toAdd`.
template <class T>
T* AddComponent(GameObject& object, const T& toAdd) {
    return GetCopyOf(object.AddComponent<T>(), toAdd);
}

} // namespace fc::ExtensionMethods
