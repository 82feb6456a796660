#pragma once

#include "engine/scene/Component.h"
#include "engine/storage/SaveHealth.h"

namespace fc {

namespace ui {
class Text;
}

/// Tells the player once when progress stops reaching the disk, and why, and once when it does again: in the HUD's
/// message box while driving, else in a small notice over the menus. It lives on the root object.
class SaveTroubleNotice final : public Component {
public:
    /// The notice over the menus, hidden until needed.
    Ref<GameObject> notice;
    Ref<ui::Text> noticeText;

    void Update() override;

    /// The key of the text that tells of the trouble, or that saving works again.
    static std::string_view TextKeyOf(SaveTrouble trouble);

private:
    void Tell(const std::string& text);

    SaveTrouble told = SaveTrouble::None;
    float noticeSecondsLeft = 0;
};

} // namespace fc
