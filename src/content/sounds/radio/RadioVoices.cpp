#include "content/sounds/radio/RadioVoices.h"

#include "content/sounds/Dsp.h"
#include "content/sounds/GeneratedClip.h"
#include "content/sounds/Levels.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fc::content::sounds {
namespace {

constexpr std::string_view kSynthesiser = "espeak-ng";
/// Seconds of quiet before and after the words.
constexpr float kPaddingSeconds = 0.15f;

// Our DJs and their lines. The stations' names are made up: Neon 101, Ridge Rock 96 and Curb 88.
const DjScript kDance{RadioName::Dance,
                      "en-us+m3",
                      175,
                      62,
                      {"Neon one oh one! Keep those wheels rolling and the beat going.",
                       "You're locked on Neon one oh one, the city's dance floor.",
                       "Late night, bright lights. Neon one oh one, turn it up!",
                       "That was hot. More non stop dance, right after this."}};
const DjScript kRock{RadioName::Rock,
                     "en+m7",
                     150,
                     38,
                     {"Ridge Rock ninety six. Loud guitars for long drives.",
                      "This is Ridge Rock. If you're stuck in traffic, turn it up.",
                      "Ninety six, Ridge Rock. No brakes, just rock.",
                      "Stay tuned, there's more rock coming your way."}};
const DjScript kHipHop{
    RadioName::HipHop,
    "en-us+m1",
    140,
    30,
    {"Curb eighty eight, the sound of the block.", "Yeah, you're riding with Curb eighty eight. Keep it smooth.",
     "Curb eighty eight. Windows down, volume up.", "Big tunes for the night shift. Curb eighty eight."}};

std::string VoiceFile(RadioName station, int index) {
    return "radio/" + DjClipName(station, index) + ".wav";
}

/// Runs the synthesiser with these words into a WAV file; no shell is involved.
bool Speak(const DjScript& script, std::string_view line, const std::string& path) {
    std::vector<std::string> args{std::string(kSynthesiser),
                                  "-v",
                                  std::string(script.voice),
                                  "-s",
                                  std::to_string(script.wordsPerMinute),
                                  "-p",
                                  std::to_string(script.pitch),
                                  "-w",
                                  path,
                                  std::string(line)};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// At the game's rate, trimmed, through a small radio's band, evened out and brought to the voices' level.
std::vector<float> Broadcast(const std::vector<std::int16_t>& pcm, int rate) {
    std::vector<float> in(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i)
        in[i] = static_cast<float>(pcm[i]) / 32768.0f;
    const double step = static_cast<double>(rate) / kRateHz;
    const auto padding = static_cast<std::size_t>(SecondsToFrames(kPaddingSeconds));
    std::vector<float> out(padding);
    for (double at = 0; at + 1 < static_cast<double>(in.size()); at += step) {
        const auto index = static_cast<std::size_t>(at);
        const auto fraction = static_cast<float>(at - static_cast<double>(index));
        out.push_back(in[index] + (in[index + 1] - in[index]) * fraction);
    }
    out.resize(out.size() + padding, 0.0f);
    Biquad low = Biquad::HighPass(180), high = Biquad::LowPass(6500), presence = Biquad::BandPass(2500, 1);
    float envelope = 0;
    for (float& sample : out) {
        const float banded = high(low(sample));
        const float voiced = banded + 0.35f * presence(banded);
        // A gentle compressor: loud syllables are held back, so the quiet ones carry over the music.
        envelope = std::max(std::abs(voiced), envelope * 0.9995f);
        sample = voiced / (0.3f + 0.7f * std::max(envelope, 0.05f));
    }
    Scale(out, GainFor(out, kVoiceRmsDb, kVoicePeakDb));
    // No step at either end.
    const std::size_t fade = std::min<std::size_t>(static_cast<std::size_t>(SecondsToFrames(0.01f)), out.size() / 2);
    for (std::size_t i = 0; i < fade; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= share;
        out[out.size() - 1 - i] *= share;
    }
    return out;
}

/// The station's call sign: four bells rising, each station from its own note.
void DrawCallSign(RadioName station, Track& t) {
    const float root = station == RadioName::Dance ? 72 : (station == RadioName::Rock ? 64 : 69);
    constexpr std::array<float, 4> kSteps{0, 4, 7, 12};
    constexpr float kRatios[] = {1, 2.76f, 5.4f};
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        t.Strike(0.05f + 0.16f * static_cast<float>(i), MidiToHertz(root + kSteps[i]), kRatios, 0.5f, 0.6f);
}

/// The call sign alone, for a build that could not make voices.
std::shared_ptr<AudioClip> Jingle(RadioName station) {
    return OneShot(EnumName(station) + "_Jingle", 2.2f, kVoicePeakDb,
                   [station](Track& t) { DrawCallSign(station, t); });
}

/// The call sign under the start of the words, which come in as it rings out.
std::vector<float> WithCallSign(RadioName station, std::vector<float> voice) {
    constexpr float kVoiceFromSeconds = 0.55f, kCallSignLevel = 0.25f;
    Track sign(2.2f);
    DrawCallSign(station, sign);
    sign.FadeEdges();
    Scale(sign.Samples(), kCallSignLevel / std::max(Peak(sign.Samples()), 1e-6f));
    const auto offset = static_cast<std::size_t>(SecondsToFrames(kVoiceFromSeconds));
    std::vector<float> out(std::max(sign.Samples().size(), offset + voice.size()), 0.0f);
    for (std::size_t i = 0; i < sign.Samples().size(); ++i)
        out[i] += sign.Samples()[i];
    for (std::size_t i = 0; i < voice.size(); ++i)
        out[offset + i] += voice[i];
    // A broadcast limiter: the rare loud syllable is rounded off, so that every DJ sits on the music's level.
    constexpr float kRounding = 1.6f;
    const float peak = std::max(Peak(out), 1e-6f);
    Biquad band = Biquad::LowPass(6500), steep = Biquad::LowPass(7500);
    for (float& sample : out)
        sample = steep(band(std::tanh(kRounding * sample / peak) / std::tanh(kRounding)));
    Scale(out, GainFor(out, kVoiceRmsDb, kVoicePeakDb));
    return out;
}

} // namespace

const DjScript& DjScriptOf(RadioName station) {
    switch (station) {
        case RadioName::Rock: return kRock;
        case RadioName::HipHop: return kHipHop;
        default: return kDance;
    }
}

std::string DjClipName(RadioName station, int index) {
    return EnumName(station) + "_Dj_" + std::to_string(index + 1);
}

bool BakeDjVoices(const std::string& folder) {
    std::filesystem::create_directories(folder + "/radio");
    const std::string spoken = folder + "/radio/spoken.wav";
    bool written = true;
    for (const RadioName station : {RadioName::Dance, RadioName::Rock, RadioName::HipHop}) {
        const DjScript& script = DjScriptOf(station);
        for (int index = 0; index < static_cast<int>(script.lines.size()); ++index) {
            if (!Speak(script, script.lines[index], spoken)) {
                Log::Error("Could not run {} for the radio's voices", kSynthesiser);
                return false;
            }
            const std::optional<SoundFormat> format = ReadWavFormat(spoken);
            if (!format || format->channels != 1)
                return false;
            written &=
                WriteWav(folder + "/" + VoiceFile(station, index),
                         WithCallSign(station, Broadcast(ReadWavSamples(spoken), format->sampleRate)), kRateHz, 1);
        }
    }
    std::filesystem::remove(spoken);
    return written;
}

std::vector<std::shared_ptr<AudioClip>> DjClips(RadioName station) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    const DjScript& script = DjScriptOf(station);
    for (int index = 0; index < static_cast<int>(script.lines.size()); ++index)
        if (const std::string baked = Paths::Baked("sounds/" + VoiceFile(station, index));
            std::filesystem::exists(baked))
            clips.push_back(AudioClip::FromWavFile(DjClipName(station, index), baked));
    if (clips.empty())
        clips.push_back(Jingle(station));
    return clips;
}

} // namespace fc::content::sounds
