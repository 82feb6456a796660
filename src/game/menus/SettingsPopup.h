#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/GameEnums.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/text/SuportedLanguages.h"

#include <vector>

namespace fc {

namespace ui {
class Image;
class Slider;
class Text;
} // namespace ui

/// The player's settings, a row each. An arrow steps a value and writes it at once, so the change is seen and heard
/// while the popup is up; the settings reach the disk when it goes away.
class SettingsPopup final : public GenericPopup {
public:
    struct LanguageFlag {
        SuportedLanguages language;
        ui::Sprite flagSprite;
    };
    struct LanguageStructure {
        Ref<ui::Text> title;
        Ref<ui::Image> flagHolder;
        /// The language's own name for itself, under the flag.
        Ref<ui::Text> name;
        std::vector<LanguageFlag> languageFlags;
    };
    struct ValueStructure {
        Ref<ui::Text> title;
        Ref<ui::Text> value;
    };
    struct SliderStructure {
        Ref<ui::Text> title;
        Ref<ui::Slider> slider;
    };
    struct SteeringSprite {
        InputOptions controlType;
        ui::Sprite controlSprite;
    };
    struct SteeringStructure {
        Ref<ui::Text> title;
        Ref<ui::Image> valueImage;
        std::vector<SteeringSprite> steeringSprite;
    };

    SettingsPopup();

    LanguageStructure languageStructure;
    ValueStructure unitsStructure;
    SliderStructure volumeStructure;
    SliderStructure tiltSensivityStructure;
    ValueStructure graphicsStructure;
    ValueStructure resolutionStructure;
    SteeringStructure steeringStructure;
    ValueStructure mirrorStructure;
    ValueStructure cameraAutoRotateStructure;
    ValueStructure sliderPedalsStructure;
    Ref<ui::Text> titleText;

    void Start() override;

    // A step of 0 shows the current value; -1 and +1 move to the neighbour, wrapping at the ends, and write it.
    void UpdateLanguageValue(int step);
    void UpdateUnitsValue(int step);
    void UpdateGraphicsValue(int step);
    void UpdateResolutionValue(int step);
    /// Keyboard is never offered: the keys drive in every layout.
    void UpdateSteeringValue(int step);
    // These write the setting every time, also when they only show it.
    void UpdateMirrorValue(bool on);
    void UpdateCameraAutoRotateValue(bool on);
    void UpdateSliderPedalsValue(bool on);
    void UpdateVolumeValue(float value);
    void UpdateTiltSensitivityValue(float value);
    void RefreshTexts();

protected:
    void DestroyPopup() override;

private:
    int languageNumber = 0;
    int intCurrentLanguage = 0;
    SuportedLanguages currentlanguage = SuportedLanguages::EN;
};

} // namespace fc
