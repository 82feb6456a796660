/*
 * Supplies the menu music, from a baked WAV file if there is one and generated otherwise, and
 * writes the baked files. Reading and writing share FileName, so both sides agree on the path's
 * last part.
 */
#include "content/sounds/BakedSounds.h"

#include "content/sounds/Dsp.h"
#include "content/sounds/GeneratedClip.h"
#include "content/sounds/MenuMusic.h"
#include "content/sounds/radio/RadioContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Paths.h"
#include "game/core/sound/SoundNames.h"

#include <filesystem>

namespace fc::content::sounds {
namespace {

constexpr int kStereo = 2;

std::string FileName() {
    return EnumName(SoundNames::MainMenuMusic) + ".wav";
}

} // namespace

std::shared_ptr<AudioClip> MenuMusicClip() {
    const std::string name = EnumName(SoundNames::MainMenuMusic);
    if (const std::string baked = Paths::Baked("sounds/" + FileName()); std::filesystem::exists(baked))
        return AudioClip::FromWavFile(name, baked);
    return GeneratedClip(
        name, MenuMusic().Frames(), [] { return Render(MenuMusic()); }, kStereo);
}

bool BakeSounds(const std::string& folder) {
    const bool music = WriteWav(folder + "/" + FileName(), Render(MenuMusic()), kRateHz, kStereo);
    // BakeRadio stands first because && would skip it after a failed music file; this way the
    // radio is still written.
    return BakeRadio(folder) && music;
}

} // namespace fc::content::sounds
