#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace fc {

namespace ui {
class Image;
}

/// The changing pictures and the spinner of a loading screen. It never shows a picture twice in a row.
class SlideShow : public Component {
public:
    Ref<ui::Image> loadingIcon;
    std::vector<ui::Sprite> slideShowImages;
    /// The image that shows the pictures.
    Ref<ui::Image> active;

    void OnCreate() override;
    void Update() override;

private:
    static constexpr float MIN_DELAY = 3;
    static constexpr float MAX_DELAY = 6;
    static constexpr float DEGREES_PER_SECOND = 100;

    void Show(int index);

    int currentIndex = 0;
    float delay = 0;
    float lastUpdateTime = 0;
};

} // namespace fc
