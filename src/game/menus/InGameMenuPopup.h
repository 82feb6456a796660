#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/GameEnums.h"
#include "game/core/screens/GenericPopup.h"

namespace fc {

namespace ui {
class Image;
class Slider;
class Text;
} // namespace ui

/// A radio station's picture.
struct RadioStruct {
    RadioName radioName = RadioName::Off;
    ui::Sprite radioImage;
};

/// The pause menu over the driving HUD: resume, respawn, leave for the garage, take a picture, switch to the keyboard,
/// and the radio's station and volume.
class InGameMenuPopup final : public GenericPopup {
public:
    Ref<ui::Text> titleText, continueText, garageText, respawnText, screenshootText;
    Ref<GameObject> keyboardButton;
    std::vector<RadioStruct> radioImages;
    Ref<ui::Image> radioImage;
    Ref<ui::Text> radioNameText;
    Ref<ui::Slider> volumeSlider;

    InGameMenuPopup();

    void Start() override;
    /// Steps through the stations, by -1, 0 or +1, wrapping round.
    void UpdateRadio(int val);
    void UpdateVolumeValue(float val);
    RadioName CurrentStation() const { return currentRadioStation; }

protected:
    void DestroyPopup() override;

private:
    void Leave();

    RadioName currentRadioStation = RadioName::Off;
    int radioStationNumber = 0;
    /// Leaving starts a scene load, which must not be asked for twice.
    bool leaving = false;
};

} // namespace fc
