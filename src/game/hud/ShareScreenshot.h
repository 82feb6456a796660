#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace fc {

namespace ui {
class Image;
class Text;
} // namespace ui

/// The overlay that shows the picture just taken, to share, keep or throw away.
class ShareScreenshot final : public Component {
public:
    Ref<ui::Image> displayImage;
    Ref<ui::Text> titleText, saveButtontext, shareButtonText, discardButtonText;

    void Start() override;
    void SetImage(ui::Sprite picture);
};

} // namespace fc
