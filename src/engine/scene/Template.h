#pragma once

#include "engine/scene/GameObject.h"

namespace fc {

/// A recipe for a tree of objects. A component that makes rows, pins or effects holds one as a field.
struct Template {
    /// Given to each root that is made.
    std::string name;
    /// Fills an empty root. No creation hook runs before it has returned.
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// Stores a Template resource, named after the last piece of its path.
void RegisterTemplate(std::string path, std::function<void(GameObject& root)> build);

/// Builds the template under the parent. `prepare` may adjust the result before any creation hook runs.
GameObject& Instantiate(const Template& source, GameObject* parent = nullptr,
                        const std::function<void(GameObject&)>& prepare = {});
/// The pose is in the world.
GameObject& Instantiate(const Template& source, Vec3 position, Quat rotation, GameObject* parent = nullptr);
/// From a resource path; null when there is no such template.
GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
GameObject* Instantiate(std::string_view path, Vec3 position, Quat rotation, GameObject* parent = nullptr);

/// Copies an object that was made from a template: a fresh build with the original's name, local pose and switch.
GameObject& Clone(const GameObject& original, GameObject* parent);

/// Runs `build` as a template is built: the creation hooks of whatever it adds wait until it has returned.
void BuildTogether(const std::function<void()>& build);

} // namespace fc
