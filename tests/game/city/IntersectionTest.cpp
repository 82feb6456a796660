/*
 * Runs a crossing of three roads frame by frame and compares its lamps, written as a short string,
 * with the phases expected at given times. Lamps() turns the state into text, After() moves time
 * on and returns that text, and Trigger() stands for a car arriving on a road. Requests go to the
 * crossing between the steps.
 */
#include "game/city/signals/Intersection.h"

#include "engine/scene/Template.h"
#include "game/city/roads/WaypointCar.h"
#include "game/city/signals/IntersectionTriggerColor.h"
#include "game/city/signals/IntersectionTriggerSyncronize.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

class IntersectionTest : public EngineTest {
protected:
    IntersectionTest() {
        BuildTogether([this] {
            GameObject& tile = GameObject::Create("Tile");
            crossing = tile.AddComponent<Intersection>();
            crossing->intersectionRoads.resize(3);
            for (IntersectionRoad& road : crossing->intersectionRoads) {
                // The first waypoint of each road is null, so colour changes have to pass over an
                // empty entry. Lamps() reads the last one.
                road.intersectionWeypoints = {nullptr, tile.AddComponent<WaypointCar>()};
                road.redLights = {tile.CreateChild("Red")};
                road.yellowLights = {tile.CreateChild("Yellow")};
                road.greenLights = {tile.CreateChild("Green")};
                road.intersectionTriggerColor = tile.AddComponent<IntersectionTriggerColor>();
                road.intersectionTriggerSyncronize = tile.AddComponent<IntersectionTriggerSyncronize>();
            }
        });
    }

    /// The lit lamp of each approach, then "+" while people may cross.
    std::string Lamps() const {
        std::string shown;
        for (const IntersectionRoad& road : crossing->intersectionRoads) {
            // The first letter of a lamp's name is what gets shown, so the names given in the
            // constructor matter. One lamp must be lit for each road: the checks below take the
            // last letter as this road's, and a second lit lamp would lengthen the string.
            for (const auto* lamps : {&road.redLights, &road.yellowLights, &road.greenLights}) {
                if (lamps->front()->IsActive())
                    shown += lamps->front()->Name().front();
            }
            EXPECT_EQ(road.intersectionTriggerColor->isRed, shown.back() == 'R');
            EXPECT_EQ(EnumName(road.intersectionWeypoints.back()->currentColor).front(), shown.back());
        }
        return shown + (crossing->intersectionRoads[0].currentPeopleColor == IntersectionColors::Green ? "+" : "");
    }

    std::string After(float seconds) {
        // Time is counted in frames of 1/60 s, so 0.05 s is 3 frames. The crossing is updated by
        // hand, once after each frame.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            RunFrames();
            crossing->UpdateIntersection();
        }
        return Lamps();
    }

    IntersectionTriggerSyncronize* Trigger(int road) const {
        return crossing->intersectionRoads[road].intersectionTriggerSyncronize;
    }

    Ref<Intersection> crossing;
};

TEST_F(IntersectionTest, IdlesGreenThenGivesEachRoadAndThePeopleATurn) {
    EXPECT_EQ(Lamps(), "GGG");
    crossing->SetSemaphoreNextOne(Trigger(0));
    EXPECT_EQ(After(0.5f), "GRR") << "the start-up green must not overwrite the first phase";

    // The times add up from the 0.5 s already run, and samples lie on either side of a change:
    // still green at 9.5 s, yellow at 10.5 s. People cross at 33.5 and 49.5 s, all is red at 50.5
    // s, and the first road is green again at 53.5 s.
    const std::pair<float, const char*> cycle[] = {{9, "GRR"},   {1, "YRR"}, {2, "YRR"}, {1, "RGR"},
                                                   {7, "RYR"},   {3, "RRG"}, {7, "RRY"}, {3, "RRR+"},
                                                   {16, "RRR+"}, {1, "RRR"}, {3, "GRR"}};
    for (const auto& [seconds, lamps] : cycle)
        EXPECT_EQ(After(seconds), lamps);
}

TEST_F(IntersectionTest, ThePlayersGreenCanBeBroughtForward) {
    crossing->SetSemaphoreNextOne(Trigger(0));
    After(1);
    crossing->SetSemaphoreInstantGreen(Trigger(2));
    EXPECT_EQ(After(0.1f), "RRG");

    // Unlike the instant green above, this takes the green road through its yellow first; the
    // requested road follows within 3 s.
    crossing->SetSemaphoreInstant(Trigger(1));
    EXPECT_EQ(After(0.1f), "RRY");
    EXPECT_EQ(After(3), "RGR");

    // On a running cycle this changes just who comes next: the second road keeps its green for its
    // usual time, and then the first road follows instead of the third. The null trigger must have
    // no effect.
    crossing->SetSemaphoreNextOne(Trigger(0));
    crossing->SetSemaphoreInstantGreen(nullptr);
    EXPECT_EQ(After(6), "RGR");
    EXPECT_EQ(After(5), "GRR");
}

TEST_F(IntersectionTest, ArrivingWithAClientTurnsRedToGreenTwiceAsOften) {
    const auto instantGreens = [this](bool inMission) {
        int count = 0;
        for (int arrival = 0; arrival < 400; ++arrival) {
            // Gives the first road green, so that the third is red again before each arrival.
            crossing->SetSemaphoreInstantGreen(Trigger(0));
            After(0.05f);
            Trigger(2)->SetSemaphor(inMission);
            count += After(0.05f) == "RRG";
        }
        return count;
    };
    // The expected shares are a quarter and a half of 400 arrivals. The standard deviations are
    // about 9 and 10, so a margin of 30 allows for chance while the two ranges, 70 to 130 and 170
    // to 230, stay apart.
    EXPECT_NEAR(instantGreens(false), 100, 30);
    EXPECT_NEAR(instantGreens(true), 200, 30);
}

} // namespace
} // namespace fc
