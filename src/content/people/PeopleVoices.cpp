/*
 * Bakes the spoken lines and registers the baked files as audio clips. BakeVoices sends each line
 * of VoiceFolders() through Speak, Trimmed, Resampled and Dress, and writes one mono wav for it.
 * RegisterPeopleVoices walks the same folders and registers the files it finds. Both get the
 * file's name from BakedName, so a change of naming has to be followed by a new bake. Each spoken
 * line passes through one scratch file in the bake's folder, so two bakes must not share a folder
 * at the same time.
 */
#include "content/people/PeopleVoices.h"

#include "content/people/VoiceLines.h"
#include "content/sounds/Dsp.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"

#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program. Speak hands it on, so that the child runs with the
// environment of this process.
extern char** environ;

namespace fc::content::people {
namespace {

using sounds::Biquad;
using sounds::kRateHz;

// The rate that Resampled takes the spoken samples to have. Speech at any other rate would come
// out with its pitch and length changed.
constexpr int kSpeechRateHz = 22050;
/// Where a line peaks: loud enough to carry, with room to spare.
constexpr float kPeak = 0.62f;
// The threshold is a share of full scale: 0.01 is about 328 of 32768 in a 16-bit sample.
constexpr float kSilence = 0.01f, kEdgeSeconds = 0.012f;

/// espeak-ng's voices, varied in pitch and pace so that a street is not a choir of one.
struct Speaker {
    const char* voice;
    int pitch, wordsPerMinute;
};
constexpr Speaker kWomen[] = {{"en-us+f3", 62, 165}, {"en-us+f2", 55, 158}, {"en-us+f4", 68, 172}};
constexpr Speaker kMen[] = {{"en-us+m3", 42, 160}, {"en-us+m1", 35, 150}, {"en-gb+m4", 48, 168}};

/// Within the bake's folder, which the game reads as "voices".
std::string BakedName(const VoiceFolder& folder, std::size_t line) {
    return folder.folder + "/" + VoiceClipName(folder, line) + ".wav";
}

// Waits for the child to end, so the file at `path` is finished when this returns true. No shell
// is involved, so apostrophes and exclamation marks in a line need no escaping.
bool Speak(const Speaker& speaker, const std::string& text, const std::string& path) {
    const std::string pitch = std::to_string(speaker.pitch), pace = std::to_string(speaker.wordsPerMinute);
    std::vector<std::string> words{"espeak-ng", "-v", speaker.voice, "-p", pitch, "-s", pace, "-w", path, text};
    // These pointers lead into the strings of `words`, which must be neither changed nor destroyed
    // before the spawn.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    // A missing program may show itself only here, as a child that exits with status 127, and not
    // as a failed spawn.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Cuts the quiet before the first loud sample and after the last one; pauses within the speech
// stay. If no sample is loud, `first` is the end and `last` the beginning, and the result is
// empty.
std::vector<float> Trimmed(const std::vector<std::int16_t>& pcm) {
    std::vector<float> samples;
    for (const std::int16_t value : pcm)
        samples.push_back(static_cast<float>(value) / 32768.0f);
    const auto loud = [](float x) { return std::abs(x) > kSilence; };
    const auto first = std::ranges::find_if(samples, loud);
    // The search runs backwards, and base() of what it finds is one past the last loud sample, so
    // that sample is kept.
    const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), loud).base();
    return first < last ? std::vector<float>(first, last) : std::vector<float>{};
}

// Linear interpolation from the speech rate to the game's. With an output rate of 44100, for
// instance, `step` would be 0.5, and every second output would lie halfway between two inputs.
std::vector<float> Resampled(const std::vector<float>& speech) {
    std::vector<float> out;
    const float step = static_cast<float>(kSpeechRateHz) / kRateHz;
    // Stopping one short of the end keeps speech[i + 1] in range. Fewer than two samples give an
    // empty result.
    for (float at = 0; at + 1 < static_cast<float>(speech.size()); at += step) {
        const std::size_t i = static_cast<std::size_t>(at);
        out.push_back(Lerp(speech[i], speech[i + 1], at - static_cast<float>(i)));
    }
    return out;
}

/// A few echoes: facades across the street, or the glass and roof of a car.
void AddEchoes(std::vector<float>& samples, std::initializer_list<std::pair<float, float>> echoes) {
    // The echoes are taken from this copy; reading from `samples` while adding to it would echo
    // the echoes too.
    const std::vector<float> dry = samples;
    float longest = 0;
    for (const auto& [seconds, gain] : echoes)
        longest = std::max(longest, seconds);
    samples.resize(samples.size() + static_cast<std::size_t>(sounds::SecondsToFrames(longest)) + 1, 0);
    for (const auto& [seconds, gain] : echoes) {
        const auto delay = static_cast<std::size_t>(sounds::SecondsToFrames(seconds));
        for (std::size_t i = 0; i < dry.size(); ++i)
            samples[i + delay] += dry[i] * gain;
    }
}

// The order matters: filters and echoes change the peak, so the level is measured after them. The
// fades come last and can only lower a sample, so kPeak still holds.
std::vector<float> Dress(std::vector<float> samples, VoiceRoom room) {
    Biquad low = Biquad::HighPass(room == VoiceRoom::Cab ? 160.0f : 120.0f);
    Biquad high = Biquad::LowPass(room == VoiceRoom::Cab ? 5200.0f : 6800.0f);
    low.Run(samples);
    high.Run(samples);
    if (room == VoiceRoom::Street) {
        AddEchoes(samples, {{0.083f, 0.14f}, {0.161f, 0.07f}, {0.247f, 0.03f}});
    } else {
        AddEchoes(samples, {{0.0031f, 0.32f}, {0.0053f, 0.24f}, {0.0079f, 0.16f}, {0.0112f, 0.1f}});
        // The cabin's glass takes the edge off.
        Biquad::LowPass(4200.0f).Run(samples);
    }
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    // Pure silence gets a gain of 0 instead of a division by zero.
    const float gain = peak > 0 ? kPeak / peak : 0;
    const float edge = sounds::SecondsToFrames(kEdgeSeconds);
    // Both ramps start from 0, so the first and the last sample are exactly zero and the clip
    // neither starts nor stops with a click.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float in = std::min(static_cast<float>(i) / edge, 1.0f);
        const float out = std::min(static_cast<float>(samples.size() - 1 - i) / edge, 1.0f);
        samples[i] *= gain * in * out;
    }
    return samples;
}

} // namespace

void RegisterPeopleVoices() {
    for (const VoiceFolder& folder : VoiceFolders()) {
        for (std::size_t line = 0; line < folder.lines.size(); ++line) {
            const std::string file = Paths::Baked("voices/" + BakedName(folder, line));
            if (!std::filesystem::exists(file))
                continue;
            const std::string name = VoiceClipName(folder, line);
            // The name and the path are captured by copy, because both locals end with this turn
            // of the loop.
            Resources::Register<AudioClip>(VoiceResourceFolder(folder) + "/" + name,
                                           [name, file] { return AudioClip::FromWavFile(name, file); });
        }
    }
}

// Stops at the first line that fails and leaves the files written so far where they are.
bool BakeVoices(const std::string& root) {
    const std::string spoken = root + "/.spoken.wav";
    int said = 0;
    for (const VoiceFolder& folder : VoiceFolders()) {
        std::filesystem::create_directories(root + "/" + folder.folder);
        for (std::size_t line = 0; line < folder.lines.size(); ++line) {
            const Speaker& speaker =
                folder.female ? kWomen[(line + said) % std::size(kWomen)] : kMen[(line + said) % std::size(kMen)];
            if (!Speak(speaker, folder.lines[line], spoken)) {
                Log::Error("espeak-ng could not say \"{}\"", folder.lines[line]);
                return false;
            }
            const std::vector<float> clip = Dress(Resampled(Trimmed(ReadWavSamples(spoken))), folder.room);
            if (clip.empty() || !WriteWav(root + "/" + BakedName(folder, line), clip, kRateHz, 1))
                return false;
        }
        ++said;
    }
    std::filesystem::remove(spoken);
    return true;
}

} // namespace fc::content::people
