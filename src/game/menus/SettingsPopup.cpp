/*
 * Shows the settings as rows and passes changes on to SettingsManager. Start paints the rows from
 * the stored values, and the arrows call the same Update methods, so that painting and changing
 * share one path. A new language or steering mode also runs RefreshTexts, which repaints the
 * titles and the rows whose values are translated words. DestroyPopup detaches the sliders and
 * saves.
 */
#include "game/menus/SettingsPopup.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"

namespace fc {
namespace {

using widgets::SetText;

/// Steps within first..last, coming round at both ends.
int Wrapped(int value, int first, int last) {
    // An overshoot lands on the opposite end however far it went, which is exact for single steps:
    // within 0..2, 3 becomes 0 and -1 becomes 2. A value already out of range is pulled in even by
    // a step of 0.
    if (value > last)
        return first;
    if (value < first)
        return last;
    return value;
}

// Works for enums whose values run from 0 without gaps, since the count alone gives the last
// value. With three values, stepping +1 from 2 gives 0.
template <class E>
E Stepped(E value, int step) {
    const int count = static_cast<int>(EnumValues<E>().size());
    return static_cast<E>(Wrapped(ToInt(value) + step, 0, count - 1));
}

void SetOnOff(const Ref<ui::Text>& label, bool on) {
    SetText(label, TextLoaderManager::GetText(on ? TextIds::On : TextIds::Off));
}

/// The words that a language calls itself by, so that a player lost in another one can find his own.
constexpr std::string_view kLanguageNames[] = {"ENGLISH",   "FRANÇAIS", "ESPAÑOL", "DEUTSCH", "ITALIANO",
                                               "PORTUGUÊS", "РУССКИЙ",  "TÜRKÇE",  "中文",    "한국어"};
// The table is indexed by the language's number, so its order must follow the enum. The check
// breaks the build when the length no longer fits KR's number; it cannot notice two names swapped.
static_assert(std::size(kLanguageNames) == ToInt(SuportedLanguages::KR) + 1);

} // namespace

SettingsPopup::SettingsPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
    OnClick("LeftArrowLanguageButton", [this] { UpdateLanguageValue(-1); });
    OnClick("RightArrowLanguageButton", [this] { UpdateLanguageValue(1); });
    OnClick("LeftArrowUnitsButton", [this] { UpdateUnitsValue(-1); });
    OnClick("RightArrowUnitsButton", [this] { UpdateUnitsValue(1); });
    OnClick("LeftArrowGraphicsButton", [this] { UpdateGraphicsValue(-1); });
    OnClick("RightArrowGraphicsButton", [this] { UpdateGraphicsValue(1); });
    OnClick("LeftArrowResolutionButton", [this] { UpdateResolutionValue(-1); });
    OnClick("RightArrowResolutionButton", [this] { UpdateResolutionValue(1); });
    OnClick("LeftArrowSteeringButton", [this] { UpdateSteeringValue(-1); });
    OnClick("RightArrowSteeringButton", [this] { UpdateSteeringValue(1); });
    // These rows have two values, so the left and the right arrow do the same thing: flip the
    // setting. The current value is read at the tap, not when the handler is made.
    for (const char* side : {"Left", "Right"}) {
        const std::string arrow = std::string(side) + "Arrow";
        OnClick(arrow + "MirrorButton", [this] { UpdateMirrorValue(!SettingsManager().Mirror()); });
        OnClick(arrow + "AutoRotateCameraButton",
                [this] { UpdateCameraAutoRotateValue(!SettingsManager().CameraAutoRotate()); });
        OnClick(arrow + "SliderPedalsButton", [this] { UpdateSliderPedalsValue(!SettingsManager().SliderPedals()); });
    }
}

void SettingsPopup::Start() {
    GenericPopup::Start();
    fc::SettingsManager& settings = SettingsManager();
    // UpdateLanguageValue wraps by `languageNumber` and steps from `intCurrentLanguage`, so both
    // are filled before its first call.
    languageNumber = static_cast<int>(EnumValues<SuportedLanguages>().size());
    currentlanguage = settings.Language();
    intCurrentLanguage = ToInt(currentlanguage);
    UpdateLanguageValue(0);
    RefreshTexts();
    UpdateUnitsValue(0);
    // The stored value is set before the listener is added, so that filling the slider does not
    // come back through UpdateVolumeValue as a change by the player. The tilt slider below follows
    // the same order.
    if (volumeStructure.slider) {
        volumeStructure.slider->SetValue(settings.SoundVolume());
        volumeStructure.slider->onValueChanged.Add(this, &SettingsPopup::UpdateVolumeValue);
    }
    if (tiltSensivityStructure.slider) {
        tiltSensivityStructure.slider->SetValue(settings.TiltSensitivity());
        tiltSensivityStructure.slider->onValueChanged.Add(this, &SettingsPopup::UpdateTiltSensitivityValue);
    }
    UpdateGraphicsValue(0);
    UpdateResolutionValue(0);
    UpdateSteeringValue(0);
    UpdateMirrorValue(settings.Mirror());
    UpdateCameraAutoRotateValue(settings.CameraAutoRotate());
    UpdateSliderPedalsValue(settings.SliderPedals());
}

// Unlike the other stepped rows, this one steps from its own member and not from the stored
// setting. From 0 a step of -1 leads to `languageNumber - 1`, the last language.
void SettingsPopup::UpdateLanguageValue(int step) {
    intCurrentLanguage = Wrapped(intCurrentLanguage + step, 0, languageNumber - 1);
    currentlanguage = static_cast<SuportedLanguages>(intCurrentLanguage);
    const auto& flags = languageStructure.languageFlags;
    const auto flag = std::ranges::find(flags, currentlanguage, &LanguageFlag::language);
    // A language without a flag entry keeps the flag shown before; its name below still changes.
    if (languageStructure.flagHolder && flag != flags.end())
        languageStructure.flagHolder->sprite = flag->flagSprite;
    SetText(languageStructure.name, std::string(kLanguageNames[intCurrentLanguage]));
    // The language is set before the texts are fetched again, so that they come in the new one.
    // With a step of 0 neither happens, which lets Start paint the row without writing.
    if (step != 0) {
        SettingsManager().SetLanguage(currentlanguage);
        RefreshTexts();
    }
}

void SettingsPopup::UpdateUnitsValue(int step) {
    fc::SettingsManager& settings = SettingsManager();
    const Metrics metric = Stepped(settings.Metric(), step);
    // The units are fixed letters, not translated texts, so RefreshTexts has no need to repaint
    // this row.
    SetText(unitsStructure.value, metric == Metrics::Metric ? "KMH" : "MPH");
    if (step != 0)
        settings.SetMetric(metric);
}

void SettingsPopup::UpdateGraphicsValue(int step) {
    fc::SettingsManager& settings = SettingsManager();
    const QualityLevel level = Stepped(settings.QualityLevel(), step);
    // The value's enum name doubles as its text key, so renaming a QualityLevel value also calls
    // for new keys, here and in the resolution row.
    SetText(graphicsStructure.value, TextLoaderManager::GetText(EnumName(level)));
    if (step != 0)
        settings.SetQualityLevel(level);
}

void SettingsPopup::UpdateResolutionValue(int step) {
    fc::SettingsManager& settings = SettingsManager();
    const QualityLevel level = Stepped(settings.ResolutionLevel(), step);
    // The words agree with the setting's own name, which differs in gender from "graphics" in some languages.
    SetText(resolutionStructure.value, TextLoaderManager::GetText("Resolution" + EnumName(level)));
    if (step != 0)
        settings.SetResolutionLevel(level);
}

// Steps by number between WheelLeft and TiltRight, so the modes on offer must lie next to each
// other in InputOptions. A stored value above that range is shown as WheelLeft and one below it as
// TiltRight; it is not written back until an arrow is tapped.
void SettingsPopup::UpdateSteeringValue(int step) {
    fc::SettingsManager& settings = SettingsManager();
    const auto input = static_cast<InputOptions>(Wrapped(
        ToInt(settings.SelectedInput()) + step, ToInt(InputOptions::WheelLeft), ToInt(InputOptions::TiltRight)));
    const auto& sprites = steeringStructure.steeringSprite;
    const auto sprite = std::ranges::find(sprites, input, &SteeringSprite::controlType);
    if (steeringStructure.valueImage && sprite != sprites.end())
        steeringStructure.valueImage->sprite = sprite->controlSprite;
    if (step != 0) {
        settings.SetSelectedInput(input);
        RefreshTexts();
    }
}

void SettingsPopup::UpdateMirrorValue(bool on) {
    SettingsManager().SetMirror(on);
    SetOnOff(mirrorStructure.value, on);
}

void SettingsPopup::UpdateCameraAutoRotateValue(bool on) {
    SettingsManager().SetCameraAutoRotate(on);
    SetOnOff(cameraAutoRotateStructure.value, on);
}

void SettingsPopup::UpdateSliderPedalsValue(bool on) {
    SettingsManager().SetSliderPedals(on);
    SetOnOff(sliderPedalsStructure.value, on);
}

// Runs for each change the slider reports and updates the setting in memory; Save in DestroyPopup
// follows later.
void SettingsPopup::UpdateVolumeValue(float value) {
    SettingsManager().SetSoundVolume(value);
}

void SettingsPopup::UpdateTiltSensitivityValue(float value) {
    SettingsManager().SetTiltSensitivity(value);
}

void SettingsPopup::RefreshTexts() {
    using enum TextIds;
    SetText(titleText, TextLoaderManager::GetText(Settings));
    // Holds pointers to the labels, so no Ref is copied. A new row needs an entry here, or its
    // title will not follow the language.
    const std::pair<const Ref<ui::Text>*, TextIds> titles[] = {
        {&languageStructure.title, Language},
        {&unitsStructure.title, Units},
        {&volumeStructure.title, Volume},
        {&tiltSensivityStructure.title, TiltSensitivity},
        {&graphicsStructure.title, Graphics},
        {&resolutionStructure.title, Resolution},
        {&steeringStructure.title, SteeringMode},
        {&mirrorStructure.title, Mirror},
        {&cameraAutoRotateStructure.title, AutoReverse},
        {&sliderPedalsStructure.title, SliderPedals},
    };
    for (const auto& [label, id] : titles)
        SetText(*label, TextLoaderManager::GetText(id));
    // The step of 0 repaints without writing. The language and steering rows are left out, because
    // they call this method themselves when stepped.
    UpdateGraphicsValue(0);
    UpdateResolutionValue(0);
    fc::SettingsManager& settings = SettingsManager();
    // The three on/off rows have no step, so they are given their stored value, which is written
    // back unchanged along with the new words.
    UpdateMirrorValue(settings.Mirror());
    UpdateCameraAutoRotateValue(settings.CameraAutoRotate());
    UpdateSliderPedalsValue(settings.SliderPedals());
}

// Start registered this popup with both sliders, so it is taken off them here; otherwise a slider
// could call a popup that is gone. One Save then covers what was changed while the popup was open.
void SettingsPopup::DestroyPopup() {
    GenericPopup::DestroyPopup();
    if (volumeStructure.slider)
        volumeStructure.slider->onValueChanged.RemoveAll(this);
    if (tiltSensivityStructure.slider)
        tiltSensivityStructure.slider->onValueChanged.RemoveAll(this);
    SettingsManager().Save();
}

} // namespace fc
