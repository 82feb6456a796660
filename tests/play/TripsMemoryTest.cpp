// Trips from the garage into a city and back must not make the game grow: whatever a city load makes (textures,
// meshes, colliders, pools, handlers, sound sources) goes with the city. The cities and hours take turns, so that
// after the first round every load is one that has been made before.
//
// FARECREST_TRIPS sets the number of trips (12 by default); the memory after the first fifth is fitted with a line,
// whose slope must stay small.

#include "play/PlayTest.h"

#include <cstdlib>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace fc {
namespace {

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// What the allocator has handed out and not had back; steadier than the resident size, which keeps freed pages.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

/// The least-squares slope of the samples against their index.
double Slope(const std::vector<double>& samples) {
    const double n = double(samples.size());
    double meanX = (n - 1) / 2, meanY = 0;
    for (const double sample : samples)
        meanY += sample / n;
    double covariance = 0, variance = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        covariance += (double(i) - meanX) * (samples[i] - meanY);
        variance += (double(i) - meanX) * (double(i) - meanX);
    }
    return variance > 0 ? covariance / variance : 0;
}

class TripsMemoryTest : public PlayTest {
protected:
    TripsMemoryTest() {
        // Every city is open, and no rating question waits at the title.
        Do(R"(write GameTaxi {"rateSeen":true})");
        Do(R"(write PlayerTaxi {"totalMoney":500000,"totalCoins":50000})");
    }

    /// From the garage screen into the city for a short drive, and back to the showroom's title screen by the pause
    /// menu.
    void Trip(int city, int hour) {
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
        Do("click PauseButton; click GarageButton; wait GarageButton 60; step 1");
        Do(fmt::format("shot {}/garage.png", dataFolder.Path()));
        const Json state = State();
        ASSERT_TRUE(state["missing"].empty()) << state.dump();
    }
};

TEST_F(TripsMemoryTest, TripsBetweenGarageAndCityDoNotGrowMemory) {
    const char* count = std::getenv("FARECREST_TRIPS");
    const int trips = std::max(5, count && *count ? std::atoi(count) : 12);
    AtTitle();
    std::vector<double> resident, heap;
    for (int trip = 0; trip < trips; ++trip) {
        // Four cities, three hours: twelve different loads, then the same again.
        ASSERT_NO_FATAL_FAILURE(Trip(trip % 4, (trip / 4) % 3));
        malloc_trim(0);
        resident.push_back(ResidentMegabytes());
        heap.push_back(HeapMegabytes());
        Log::Warning("Trip {}: {:.1f} MB resident, {:.1f} MB of heap", trip + 1, resident.back(), heap.back());
    }
    // The first fifth fills the caches that last the whole game (clips, cards, cars on show).
    const auto settled = [&](const std::vector<double>& samples) {
        return std::vector<double>(samples.begin() + trips / 5, samples.end());
    };
    const double residentSlope = Slope(settled(resident)), heapSlope = Slope(settled(heap));
    Log::Warning("After {} trips: {:.2f} MB a trip resident, {:.2f} MB a trip of heap", trips, residentSlope,
                 heapSlope);
    // A leaked city costs tens of megabytes; a slope of this size is the allocator's noise.
    EXPECT_LT(heapSlope, 1.0) << "MB a trip";
    EXPECT_LT(residentSlope, 2.0) << "MB a trip";
}

} // namespace
} // namespace fc
