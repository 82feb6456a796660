#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// Sizes the cells of its object's grid layout so that `row` by `col` of them fill it.
class AutoResizeGrid : public Component {
public:
    int row = 1;
    int col = 1;

    void Start() override;
};

} // namespace fc
