#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fc {

/// A component that stands in a list of its kind while it is active and enabled, so the renderer never walks the scene.
template <class T>
class Listed : public Component {
public:
    /// In no particular order.
    static const std::vector<T*>& All() { return Global<List>().members; }

    void OnEnable() override {
        auto& members = Global<List>().members;
        slot = members.size();
        members.push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        auto& members = Global<List>().members;
        members[slot] = members.back();
        static_cast<Listed*>(members[slot])->slot = slot;
        members.pop_back();
    }

private:
    struct List {
        std::vector<T*> members;
    };
    std::size_t slot = 0;
};

} // namespace fc
