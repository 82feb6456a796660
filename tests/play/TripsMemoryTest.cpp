// Trips from the garage into a city and back must not make the game grow: whatever a city load makes (textures,
// meshes, colliders, pools, handlers, sound sources) goes with the city. The cities and hours take turns, so that
// after the first round every load is one that has been made before.
//
// FARECREST_TRIPS sets the number of trips measured (8 by default) after a first round of every load. The least heap
// and resident size of the later half may not stand far above the least of the earlier half, and over a long run the
// line through them must stay nearly flat.

#include "play/PlayTest.h"
#include "support/EnvNumber.h"

#include <algorithm>

namespace fc {
namespace {

/// The median of the slopes between every pair of samples, against their index: a line that a block of memory held
/// for one trip and let go at the next does not tilt, while memory that stays with each trip does.
double MedianSlope(const std::vector<double>& samples) {
    std::vector<double> slopes;
    for (std::size_t i = 0; i < samples.size(); ++i)
        for (std::size_t j = i + 1; j < samples.size(); ++j)
            slopes.push_back((samples[j] - samples[i]) / double(j - i));
    const auto middle = slopes.begin() + std::ptrdiff_t(slopes.size() / 2);
    std::nth_element(slopes.begin(), middle, slopes.end());
    return *middle;
}

constexpr int kLoads = 12;

class TripsMemoryTest : public PlayTest {
protected:
    TripsMemoryTest() {
        // Every city is open, and no rating question waits at the title.
        Do(R"(write GameTaxi {"rateSeen":true})");
        Do(R"(write PlayerTaxi {"totalMoney":500000,"totalCoins":50000})");
    }

    /// From the garage screen into the city for a short drive, and back to the showroom's title screen by the pause
    /// menu. Four cities, three hours: twelve different loads, then the same again.
    void Trip(int load) {
        const int city = load % 4, hour = (load / 4) % 3;
        Do("click GarageButton; click PlayButton; wait Button_TimeOfDay_0");
        for (int next = 0; next < city; ++next)
            Do("click NextCityButton; step 0.3");
        if (!Try("wait Button_TimeOfDay_0 0.5"))
            Do("click UnlockCityWithAdButton; click AdCloseButton; wait Button_TimeOfDay_0");
        Do(fmt::format("click Button_TimeOfDay_{}", hour));
        for (int half = 0; half < 120 && State()["level"].is_null(); ++half)
            Do("step 0.5");
        // The first drive asks for the controls.
        if (Try("wait SteerRight 3"))
            Do("key Escape down; key Escape up; step 0.5");
        // Drawn, so that the city's textures and meshes are uploaded as well.
        Do("wait PauseButton; autopilot roam 5; bench 0.5");
        // After some ninety trips the tank runs dry (or, after enough knocks, the car breaks down), even as the car
        // idles, and a station's popup comes up over the pause button; the player pays and pauses again.
        for (int tries = 0; !Try("click PauseButton"); ++tries) {
            const Json state = State();
            ASSERT_LT(tries, 2) << state.dump();
            for (const Json& popup : state["popups"])
                if (popup == "RefillPopup" || popup == "RepairPopup")
                    Do("click BuyButton; step 0.5");
        }
        Do("click GarageButton; wait GarageButton 60; step 1");
        Do(fmt::format("shot {}/garage.png", dataFolder.Path()));
        const Json state = State();
        ASSERT_TRUE(state["missing"].empty()) << state.dump();
    }

    /// After a trip, in MB. The heap, what the allocator has handed out and not had back, is steadier than the
    /// resident size, which keeps freed pages.
    struct Memory {
        double resident, heap;
    };
    Memory Sample(std::string_view what, int index) {
        const Json answer = Do("memory");
        const Memory memory{answer["rss_mb"], answer["heap_mb"]};
        Log::Warning("{} {}: {:.1f} MB resident, {:.1f} MB of heap", what, index + 1, memory.resident, memory.heap);
        return memory;
    }
};

TEST_F(TripsMemoryTest, TripsBetweenGarageAndCityDoNotGrowMemory) {
    const int trips = std::max(8, static_cast<int>(EnvNumber("FARECREST_TRIPS", 8)));
    AtTitle();
    // A first round of every load fills what lasts the whole game: above all the renderer's shader for each new mix
    // of features (some 80 in all, which the software rasteriser keeps at about 1.5 MB each), then the clips first
    // heard and the cards of the city selection. A few rare mixes (two lamps lighting a glossy surface that a
    // light map also lights) first come up some rounds later, each once; over fifty trips they look like a creep of
    // 0.1 MB a trip, and the heap stands still once they are made.
    for (int load = 0; load < kLoads; ++load) {
        ASSERT_NO_FATAL_FAILURE(Trip(load));
        Sample("Round 1, load", load);
    }
    // The later half repeats the earlier half's loads, since a city at one hour holds more than another at another:
    // the two halves' floors then compare like with like.
    std::vector<double> resident, heap;
    for (int trip = 0; trip < trips; ++trip) {
        ASSERT_NO_FATAL_FAILURE(Trip(trip % (trips / 2)));
        const Memory memory = Sample("Trip", trip);
        resident.push_back(memory.resident);
        heap.push_back(memory.heap);
    }
    // A leaked city costs tens of megabytes a trip, so the later half's floor would stand some four trips' worth,
    // well over 40 MB, above the earlier half's. Between trips the heap also moves by blocks of some five megabytes
    // that are held for a while or not, and on a busy machine two trips of the same load have come out 16 MB apart; so
    // a short run is held only to its floor, with room for such a pair, and a long run (FARECREST_TRIPS of 24 or more)
    // also to the slope of a line that they do not sway.
    for (const auto& [name, samples] : {std::pair{"resident", resident}, std::pair{"heap", heap}}) {
        const double slope = MedianSlope(samples);
        const auto half = samples.begin() + trips / 2;
        const double rise = *std::min_element(half, samples.end()) - *std::min_element(samples.begin(), half);
        Log::Warning("Over {} trips, {}: {:.2f} MB a trip, the least rising by {:.1f} MB", trips, name, slope, rise);
        EXPECT_LT(rise, 24.0) << "MB " << name;
        // The resident size also keeps pages that the allocator holds in its pools, and creeps a little more.
        if (trips >= 24) {
            EXPECT_LT(slope, name == std::string_view("heap") ? 0.5 : 1.0) << "MB " << name << " a trip";
        }
    }
}

} // namespace
} // namespace fc
