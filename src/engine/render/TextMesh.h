#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/ui/text/Font.h"

#include <string>

namespace fc {

/// Text in the world, centred on its object in the x-y plane and read from the -z side. Set the fields at any time.
class TextMesh : public MeshRenderer {
public:
    TextMesh();

    std::string text;
    Color color;
    ui::Font font = ui::Font::Bold;
    /// The font size in metres; capitals are about 0.7 of it.
    float size = 0.2f;
    /// Longer text shrinks to this many metres; 0 for no limit.
    float maxWidth = 0;
    /// Lit like paint (a number plate) instead of shining by itself (a display, a name tag).
    bool lit = false;

    void Prepare() override;

private:
    struct Look {
        std::string text;
        ui::Font font{};
        float size = 0, maxWidth = 0;
        bool operator==(const Look&) const = default;
    };
    Look built;
};

} // namespace fc
