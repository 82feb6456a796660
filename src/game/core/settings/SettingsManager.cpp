/*
 * Keeps a working copy of the player's settings and passes changes on to the game record and,
 * where needed, to rendering, sound or text. Init takes the saved copy or builds one from the
 * device's values, then applies resolution, quality and language. Setters go through Store, which
 * copies the whole struct into the record in memory; within this class only Save asks for that
 * record to be written out.
 */
#include "game/core/settings/SettingsManager.h"

#include "engine/core/Device.h"
#include "engine/core/Screen.h"
#include "engine/render/Quality.h"
#include "game/core/GameManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/LanguageDetection.h"
#include "game/core/text/TextLoaderManager.h"

namespace fc {
namespace {

GameStatusTracker& GameStatus() {
    return GameManager::Instance()->GameStatus();
}

DeviceResolution ScreenResolution() {
    return {Screen::Size().x, Screen::Size().y};
}

} // namespace

DeviceValues SettingsManager::GetDeviceValues() {
    const Device& device = Global<Device>();
    return {.ram = device.memoryMb, .vram = device.videoMemoryMb, .shaderLevel = device.shaderLevel};
}

SuportedLanguages SettingsManager::SetDefaultLanguage() {
    return LanguageDetection::GetDeviceLanguage();
}

void SettingsManager::Init() {
    const std::optional<SettingsProperties>& saved = GameStatus().GetSavedGameProperties().settings;
    autoSet = !saved;
    settings = saved ? *saved : FirstSettings();
    // A record without a usable size gets the current screen's, since SetResolution works from
    // this width. The new size reaches the record through the Store inside SetQualityLevel below.
    if (settings.defaultDeviceResolution.width <= 0 || settings.defaultDeviceResolution.height <= 0)
        settings.defaultDeviceResolution = ScreenResolution();
    // Only first settings are written out here; loaded ones came from the record.
    if (autoSet)
        Save();

    SetResolution(ResolutionLevel());
    SetQualityLevel(QualityLevel());
    TextLoaderManager::ReadXML("GameTextXML");
    ChangeLanguage(Language());
}

SettingsProperties SettingsManager::FirstSettings() const {
    SettingsProperties first;
    first.defaultDeviceResolution = ScreenResolution();
    first.quality = {SuggestedQualityLevel(deviceValues), SuggestedResolutionLevel(deviceValues)};
    first.language = LanguageDetection::GetDeviceLanguage();
    return first;
}

void SettingsManager::CopyToGameRecord() {
    GameStatus().GetSavedGameProperties().settings = settings;
}

void SettingsManager::Save() {
    CopyToGameRecord();
    GameStatus().SaveGameStatus(true);
}

void SettingsManager::SetSoundVolume(float volume) {
    // The raw value can be passed on because the loader clamps it itself: 1.4 becomes 1 in both
    // places.
    Store(settings.soundVolume, Clamp01(volume));
    GameManager::Instance()->SoundLoader().SetSoundVolume(volume);
}

void SettingsManager::SetLanguage(SuportedLanguages language) {
    Store(settings.language, language);
    ChangeLanguage(language);
}

void SettingsManager::ChangeLanguage(SuportedLanguages language) {
    TextLoaderManager::SetCurrentLanguage(language);
}

void SettingsManager::SetQualityLevel(fc::QualityLevel level) {
    Store(settings.quality.qualityLevel, level);
    Quality::SetLevel(QualityPresetIndex(deviceValues, level));
}

void SettingsManager::SetResolutionLevel(fc::QualityLevel level) {
    Store(settings.quality.resolutionLevel, level);
    SetResolution(level);
}

void SettingsManager::SetResolution(fc::QualityLevel level) {
    // The scale comes from the stored width, so a later change of the screen's size does not shift
    // it.
    Quality::SetRenderScale(ResolutionScale(settings.defaultDeviceResolution.width, level));
}

} // namespace fc
