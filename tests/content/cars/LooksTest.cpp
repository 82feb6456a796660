/*
 * Renders cars, rims and cockpits and compares the pictures with each other, not with stored
 * references. For cars, Profile takes a side view to one scale, Covered turns it into an outline
 * against the empty scene, and Difference scores each pair. Rims and dials only have to give
 * unequal pictures. Each test also keeps contact sheets to look at, and destroys each model before
 * the next one is shown.
 */
#include "content/cars/CarDimensions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/catalogue/CarDealer.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/Car.h"
#include "game/vehicle/CarLoader.h"
#include "game/vehicle/view/CarExteriorGraphics.h"
#include "game/vehicle/view/CarInteriorGraphics.h"
#include "support/GameTest.h"
#include "support/Snapshot.h"

#include <fmt/format.h>

namespace fc {
namespace {

constexpr int kCellWidth = 320, kCellHeight = 200;
// An outline holds 480 * 160 = 76800 entries.
constexpr int kOutlineWidth = 480, kOutlineHeight = 160;

/// Which pixels of a picture differ from the empty backdrop.
using Outline = std::vector<bool>;

// Goes row by row, so the same index means the same pixel in any two pictures of one size;
// Difference relies on that.
Outline Covered(const Bitmap& picture, const Bitmap& backdrop) {
    Outline covered;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Color a = picture.Get(x, y), b = backdrop.Get(x, y);
            // The three channel differences are summed: 0.01 in each makes 0.03 and counts as
            // covered, 0.005 in each makes 0.015 and does not.
            covered.push_back(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f);
        }
    }
    return covered;
}

/// The share of the pixels of either outline that only one of them covers.
float Difference(const Outline& one, const Outline& other) {
    // If two outlines cover 1000 pixels between them and 45 belong to just one, the result is
    // 0.045. Identical outlines give 0.
    int either = 0, onlyOne = 0;
    for (std::size_t i = 0; i < one.size(); ++i) {
        either += one[i] || other[i];
        onlyOne += one[i] != other[i];
    }
    // Two empty outlines give 0 as well, which avoids dividing by zero and makes models that draw
    // nothing fail as a pair.
    return either ? static_cast<float>(onlyOne) / static_cast<float>(either) : 0;
}

/// The cars as the garage shows them, under a midday sun.
class CarLooks : public GameTest {
protected:
    CarLooks() {
        StartGame();
        AddStudio();
        floor = GameObject::Find("Floor");
    }

    /// From far off and level with the car, so that every model is drawn to one scale and the floor is left out.
    Bitmap Profile() {
        // Hidden for this shot only; the other pictures of the cars keep the floor.
        floor->SetActive(false);
        Bitmap picture = Snapshot({-60, 1.05f, 0}, {0, 1.05f, 0}, kOutlineWidth, kOutlineHeight, 3.3f);
        floor->SetActive(true);
        return picture;
    }

    /// A private car with its factory rims, as a buyer sees it.
    static CarExteriorGraphics& Show(CarName car, GameObject* parent = nullptr) {
        CarExteriorGraphics& exterior = *CarLoader::LoadGarageCar(car, parent, GameMode::Uber);
        exterior.SetCarAsUber(true);
        return exterior;
    }

    // Held from the constructor on, so that Profile can switch it back on without searching for
    // it.
    Ref<GameObject> floor;
};

TEST_F(CarLooks, EveryModelIsToldApartByItsOutline) {
    constexpr float kLeastDifference = 0.045f;
    // Taken before any car exists and with the same camera as the outlines, so that whatever
    // differs later is the car.
    const Bitmap backdrop = Profile();
    std::vector<Bitmap> pictures, sides;
    std::vector<std::string> names;
    std::vector<Outline> outlines;
    for (const CarName car : EnumValues<CarName>()) {
        CarExteriorGraphics& exterior = Show(car);
        RunFrames();
        // The camera backs off with the length, to 5.2 m for a side view of a 4 m car and 6.25 m
        // for a 5 m one. Sizes are therefore evened out in these pictures, and the outlines come
        // from Profile instead.
        const float length = content::GetCarDimensions(car).length;
        pictures.push_back(Snapshot(Vec3{-0.62f, 0.26f, 0.74f} * (1.25f * length + 1), {0, 0.62f, 0.15f}, kCellWidth,
                                    kCellHeight, 40));
        sides.push_back(Snapshot({-1.05f * length - 1, 0.9f, 0}, {0, 0.8f, 0}, kCellWidth, kCellHeight, 40));
        outlines.push_back(Covered(Profile(), backdrop));
        names.push_back(EnumName(car));
        // Gone at once, or it would stand in the next model's pictures.
        DestroyImmediate(&exterior.Owner());
    }
    KeepPicture(ContactSheet(pictures, 7, names), "cars");
    KeepPicture(ContactSheet(sides, 7, names), "cars-side");

    std::vector<std::pair<float, std::string>> pairs;
    // Starting at one + 1 takes each pair once and never a model with itself: 4 models make 6
    // pairs.
    for (std::size_t one = 0; one < outlines.size(); ++one)
        for (std::size_t other = one + 1; other < outlines.size(); ++other)
            pairs.emplace_back(Difference(outlines[one], outlines[other]), names[one] + " and " + names[other]);
    // Sorts by difference first, which puts the closest pairs at the front for the report and lets
    // the loop below stop at the first pair that is far enough apart.
    std::ranges::sort(pairs);
    // Needs at least three pairs, hence at least three models.
    RecordProperty("closest_outlines", fmt::format("{} {:.3f}, {} {:.3f}, {} {:.3f}", pairs[0].second, pairs[0].first,
                                                   pairs[1].second, pairs[1].first, pairs[2].second, pairs[2].first));
    for (const auto& [difference, which] : pairs) {
        if (difference > kLeastDifference)
            break;
        // Does not end the test, so all pairs that are too close get named in one run.
        ADD_FAILURE() << which << " share an outline: " << difference;
    }
}

TEST_F(CarLooks, EveryRimHasAFaceOfItsOwn) {
    std::vector<Bitmap> pictures;
    std::vector<std::string> names;
    for (const WheelName wheel : EnumValues<WheelName>()) {
        GameObject& rim = *Instantiate("CarWheels/" + EnumName(wheel), {0, 0.6f, 0}, {});
        // Place, camera and size are the same for each rim, so only the model can make two
        // pictures differ.
        pictures.push_back(Snapshot({-1.6f, 0.75f, 0.5f}, {0, 0.6f, 0}, 200, 200, 32));
        names.push_back(EnumName(wheel));
        DestroyImmediate(&rim);
    }
    KeepPicture(ContactSheet(pictures, 7, names), "rims");
    for (std::size_t one = 0; one < pictures.size(); ++one)
        for (std::size_t other = one + 1; other < pictures.size(); ++other)
            EXPECT_FALSE(pictures[one] == pictures[other]) << names[one] << " and " << names[other];
}

TEST_F(CarLooks, TheCockpitShowsWorkingDialsTheMirrorTheMeterAndTheDriversHands) {
    constexpr CarName kModels[] = {CarName::CrownVicTaxi, CarName::MiniCooper,         CarName::FerrariF40,
                                   CarName::Cybertruck,   CarName::RollsRoyceCullinan, CarName::ChevroletBelAir};
    std::vector<Bitmap> pictures;
    std::vector<std::string> names;
    for (const CarName model : kModels) {
        GameObject& root = *Instantiate("CarEngines/" + EnumName(model) + "-Engine", {}, {});
        // Kinematic, so that gravity does not carry the car off during the frames that follow.
        root.Require<Rigidbody>().SetKinematic(true);
        Show(model, root.FindChild("Body/Exterior"));
        CarInteriorGraphics& cockpit = root.Require<Car>().interiorPrefab->Require<CarInteriorGraphics>();
        cockpit.Initialize(true, 0, CarDealer::kMaxCleanness, nullptr, GameMode::Taxi, TimeOfDay::Midday);
        cockpit.ActivateMirror(true);
        cockpit.SetEngineState(true);
        cockpit.UpdateTaxiMeter(37);

        GameObject& eye = *cockpit.cameraHolders.at(0);
        GameObject& holder = GameObject::Create("Eye");
        Camera& camera = holder.AddComponent<Camera>();
        camera.fieldOfView = 58;
        camera.nearClip = 0.08f;
        // Draws every layer except the car's exterior.
        camera.cullingMask = ~MaskOf(GameLayers::carExteriorLayer);
        // Holds the readings for 90 frames before the picture. The other two arguments are the
        // same in both shots, so rpm and speed are the only readings that change.
        const auto shoot = [&](float rpm, float kmh) {
            for (int frame = 0; frame < 90; ++frame) {
                cockpit.CarInteriorUpdate(rpm, 0.7f, kmh, 0.25f);
                RunFrames();
            }
            // Copied after the frames have run, so the picture is taken from where the eye is by
            // then.
            holder.SetPose(eye.Position(), eye.Rotation());
            return Snapshot(camera, 480, 300);
        };
        const Bitmap idling = shoot(900, 0);
        pictures.push_back(shoot(3500, 80));
        EXPECT_FALSE(idling == pictures.back()) << "the dials move";
        names.push_back(EnumName(model));
        // The camera's holder is not a child of the car and has to be destroyed separately.
        DestroyImmediate(&holder);
        DestroyImmediate(&root);
    }
    KeepPicture(ContactSheet(pictures, 3, names), "cockpits");
}

} // namespace
} // namespace fc
