/*
 * Makes object trees from templates, which are either passed in or loaded as resources by path.
 * The variants of Instantiate end in the first one, which creates the root, remembers its template
 * and builds inside BuildTogether. Clone relies on that remembered template to build a second
 * tree.
 */
#include "engine/scene/Template.h"

#include "engine/core/Fault.h"
#include "engine/core/Global.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace fc {

void RegisterTemplate(std::string path, std::function<void(GameObject&)> build) {
    // "props/crate" gives the name "crate". Without a slash, rfind returns npos, adding 1 wraps to
    // 0, and the whole path becomes the name.
    Template stored{path.substr(path.rfind('/') + 1), std::move(build)};
    Resources::Register<Template>(std::move(path), [stored = std::move(stored)] { return stored; });
}

GameObject& Instantiate(const Template& source, GameObject* parent, const std::function<void(GameObject&)>& prepare) {
    GameObject& root = GameObject::Create(source.name, parent);
    // The root keeps its own copy, so it can be cloned after `source` is gone.
    root.origin = std::make_shared<const Template>(source);
    BuildTogether([&] {
        source.build(root);
        if (prepare)
            prepare(root);
    });
    return root;
}

GameObject& Instantiate(const Template& source, Vec3 position, Quat rotation, GameObject* parent) {
    return Instantiate(source, parent, [&](GameObject& root) { root.SetPose(position, rotation); });
}

GameObject* Instantiate(std::string_view path, GameObject* parent) {
    const auto source = Resources::Load<Template>(path);
    return source ? &Instantiate(*source, parent) : nullptr;
}

GameObject* Instantiate(std::string_view path, Vec3 position, Quat rotation, GameObject* parent) {
    const auto source = Resources::Load<Template>(path);
    return source ? &Instantiate(*source, position, rotation, parent) : nullptr;
}

GameObject& Clone(const GameObject& original, GameObject* parent) {
    if (!original.Origin())
        ThrowFault(original.Name() + " was not made from a template and cannot be copied");
    // Components come fresh from the template: values changed on the original since it was built
    // are not carried over, apart from those set here.
    return Instantiate(*original.Origin(), parent, [&](GameObject& copy) {
        copy.SetName(original.Name());
        copy.SetLocalPosition(original.LocalPosition());
        copy.SetLocalRotation(original.LocalRotation());
        copy.SetLocalScale(original.LocalScale());
        copy.SetActive(original.IsActive());
    });
}

void BuildTogether(const std::function<void()>& build) {
    Global<World>().Build(build);
}

} // namespace fc
