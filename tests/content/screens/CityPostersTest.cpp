/*
 * Paints every city's poster at three hours of the day and compares the pictures with one another.
 * Within a city the mean brightness has to fall from midday through sunset to night, and no poster
 * may equal one painted earlier, whatever its city or hour. All of them end up captioned on one
 * contact sheet, kept for looking at.
 */
#include "content/screens/menus/CityPosterArt.h"
#include "engine/core/Enum.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

/// The mean colour of a picture.
Color Mean(const Bitmap& picture) {
    Color sum{0, 0, 0, 0};
    for (int y = 0; y < picture.Height(); y += 4)
        for (int x = 0; x < picture.Width(); x += 4) {
            const Color c = picture.Get(x, y);
            // The alpha channel serves as the sample count, one for each pixel read, so dividing
            // by sum.a gives the mean.
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + 1};
        }
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1};
}

// Each city at each hour has a card of its own, brightest at midday and darkest at night.
TEST(CityPostersTest, EveryCityAndHourLooksItsOwn) {
    std::vector<Bitmap> posters;
    std::vector<std::string> captions;
    for (const GameCities city : EnumValues<GameCities>()) {
        // Starts above 1, so a midday poster with channels up to 1 passes and sets the mark for
        // the next hour.
        float previous = 2;
        for (const TimeOfDay time : {TimeOfDay::Midday, TimeOfDay::SunsetSunrise, TimeOfDay::Night}) {
            const Bitmap poster = content::PaintCityPoster(city, time, 200);
            ASSERT_EQ(poster.Width(), 400);
            const Color mean = Mean(poster);
            const float brightness = (mean.r + mean.g + mean.b) / 3;
            EXPECT_LT(brightness, previous) << EnumName(city) << " " << EnumName(time);
            previous = brightness;
            for (const Bitmap& other : posters)
                EXPECT_FALSE(other == poster) << EnumName(city) << " " << EnumName(time);
            posters.push_back(poster);
            captions.push_back(EnumName(city) + " " + EnumName(time));
        }
    }
    KeepPicture(ContactSheet(posters, 3, captions), "city-posters");
}

} // namespace
} // namespace fc
