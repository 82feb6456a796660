/*
 * Builds the radio as a template: one RadioManager with the static between stations and, for each
 * music station, its songs and DJ clips. A song comes from a baked WAV file if there is one and is
 * otherwise synthesised from its score. BakeRadio is the other half: it renders the same songs to
 * the files that SongClip looks for.
 */
#include "content/sounds/radio/RadioContent.h"

#include "content/sounds/Dsp.h"
#include "content/sounds/GeneratedClip.h"
#include "content/sounds/Levels.h"
#include "content/sounds/radio/RadioSongs.h"
#include "content/sounds/radio/RadioVoices.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Wav.h"
#include "engine/core/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/city/sound/RadioManager.h"

#include <filesystem>
#include <future>

namespace fc::content::sounds {
namespace {

constexpr int kStereo = 2;
constexpr float kStaticSeconds = 0.6f;
constexpr float kStaticPeakDb = -9;

// Shared by SongClip and BakeRadio so that both agree on the name. SongClip looks under the baked
// "sounds/" folder, so that is the folder BakeRadio has to be given for its files to be found.
std::string SongFile(RadioName station, int index) {
    return "radio/" + SongName(station, index) + ".wav";
}

std::shared_ptr<AudioClip> SongClip(RadioName station, int index) {
    const std::string name = SongName(station, index);
    // The file is looked for when the radio is built, so one baked later does not replace a clip
    // that already exists.
    if (const std::string baked = Paths::Baked("sounds/" + SongFile(station, index)); std::filesystem::exists(baked))
        return AudioClip::FromWavFile(name, baked);
    // The length is given up front from the score, while the rendering is left to the function. It
    // holds station and index by value, as it can outlive this call, and composes the song afresh.
    return GeneratedClip(
        name, RadioSong(station, index).Frames(), [station, index] { return Render(RadioSong(station, index)); },
        kStereo);
}

/// Hiss and crackle with a whistle that slides, as a dial passes between stations.
std::shared_ptr<AudioClip> Static() {
    return OneShot("RadioStatic", kStaticSeconds, kStaticPeakDb, [](Track& t) {
        t.Add(0, Track::Hiss{.hertz = 3000,
                             .q = 0.4f,
                             .amplitude = 0.5f,
                             .attack = 0.01f,
                             .hold = 0.45f,
                             .decay = 0.08f,
                             .seed = 7});
        t.Add(0.05f, Track::Tone{.hertz = 1900, .amplitude = 0.12f, .attack = 0.05f, .decay = 0.4f, .glide = 0.4f});
        // The pops start no later than 0.55 s, which leaves the last one 0.05 s to die away. Their
        // seeds, 20 to 37, differ from the 7 of the hiss beneath.
        Rng rng(8);
        for (int pop = 0; pop < 18; ++pop)
            t.Add(rng.Range(0.0f, kStaticSeconds - 0.05f), Track::Hiss{.hertz = rng.Range(1500.0f, 6000.0f),
                                                                       .q = 1,
                                                                       .amplitude = rng.Range(0.2f, 0.6f),
                                                                       .attack = 0.0005f,
                                                                       .decay = 0.004f,
                                                                       .seed = 20 + static_cast<std::uint64_t>(pop)});
    });
}

void BuildRadio(GameObject& root) {
    RadioManager& radio = root.AddComponent<RadioManager>();
    radio.switchRadioStation = Static();
    for (const RadioName station : kMusicStations) {
        // The reference holds only until the next station is added, since the vector may then move
        // its entries.
        RadioManager::RadioStation& entry = radio.radioStations.emplace_back();
        entry.radioName = station;
        for (int index = 0; index < SongCount(station); ++index)
            entry.audioClips.push_back(SongClip(station, index));
        entry.audioClipsVoice = DjClips(station);
    }
}

} // namespace

void RegisterRadio() {
    RegisterTemplate(std::string(RadioManager::kPath), BuildRadio);
}

// Returns true only if every song was written; the result says nothing about the DJ voices.
bool BakeRadio(const std::string& folder) {
    std::filesystem::create_directories(folder + "/radio");
    std::vector<std::future<bool>> songs;
    for (const RadioName station : kMusicStations)
        for (int index = 0; index < SongCount(station); ++index)
            songs.push_back(std::async(std::launch::async, [&folder, station, index] {
                // Each task composes its own song and shares only `folder`, by reference, which is
                // sound because the futures are all waited for before the function returns.
                return WriteWav(folder + "/" + SongFile(station, index), Render(RadioSong(station, index)), kRateHz,
                                kStereo);
            }));
    bool written = true;
    // `&=` calls get() even after a failure, where a short-circuiting && would skip the remaining
    // songs' results.
    for (std::future<bool>& song : songs)
        written &= song.get();
    // A build without the synthesiser still has a radio: its DJs play jingles.
    BakeDjVoices(folder);
    return written;
}

} // namespace fc::content::sounds
