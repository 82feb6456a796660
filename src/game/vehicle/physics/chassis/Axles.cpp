/*
 * Fills the front and rear axles from the given wheels and parameters, tells those wheels their
 * corners, and builds the wheel lists that CarDynamics loops over. Missing wheels are logged and
 * then left out of the lists, so setup carries on without them. Other axles join the lists, but
 * they get neither a corner nor parameters here.
 */
#include "game/vehicle/physics/chassis/Axles.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/physics/chassis/Wheel.h"

#include <array>

namespace fc {
namespace {

constexpr float kMaxCamberDegrees = 10;

struct Corner {
    Wheel* wheel;
    WheelPos position;
    std::string_view name;
};

// Missing wheels stay in the result as null, so callers must test each one.
std::array<Corner, 4> CornersOf(const Axles& axles) {
    return {{{axles.frontAxle.leftWheel, WheelPos::FRONT_LEFT, "front left"},
             {axles.frontAxle.rightWheel, WheelPos::FRONT_RIGHT, "front right"},
             {axles.rearAxle.leftWheel, WheelPos::REAR_LEFT, "rear left"},
             {axles.rearAxle.rightWheel, WheelPos::REAR_RIGHT, "rear right"}}};
}

void Fit(Axle& axle, Wheel* left, Wheel* right, const WheelParameters& parameters, float carMass) {
    axle.leftWheel = left;
    axle.rightWheel = right;
    axle.brakeFrictionTorque = parameters.brakeFrictionTorque;
    axle.handbrakeFrictionTorque = parameters.handbbrakeFrictionTorque;
    axle.maxSteeringAngle = parameters.maxSteeringAngle;
    axle.tires = parameters.tires;
    axle.suspension.suspensionTravel = parameters.suspensionTravel;
    // The rate follows the mass: a car of 1000 kg gets 21800 N/m at each wheel.
    axle.suspension.suspensionRate = carMass * Axles::springPerKg;
}

} // namespace

void Axles::InitializeAxles(Wheel* frontLeftWheel, Wheel* frontRightWheel, Wheel* backLeftWheel, Wheel* backRightWheel,
                            const WheelParameters& frontWheelProperties, const WheelParameters& backWheelsProperties) {
    const float mass = Owner().Require<Rigidbody>().Mass();
    Fit(frontAxle, frontLeftWheel, frontRightWheel, frontWheelProperties, mass);
    Fit(rearAxle, backLeftWheel, backRightWheel, backWheelsProperties, mass);
    CheckWheels();
    SetWheels();
}

void Axles::CheckWheels() const {
    for (const Corner& corner : CornersOf(*this))
        if (!corner.wheel)
            Log::Warning("Velkor: {} wheel not assigned  ({})", corner.name, Owner().Name());
}

void Axles::SetWheels() {
    for (const Corner& corner : CornersOf(*this))
        if (corner.wheel)
            corner.wheel->wheelPos = corner.position;

    // Starting from empty lets this run again after a change of wheels without listing any twice.
    allWheels.clear();
    for (Axle* axle : AllAxles()) {
        axle->camber = Clamp(axle->camber, -kMaxCamberDegrees, kMaxCamberDegrees);
        axle->wheels = {axle->leftWheel, axle->rightWheel};
        // With nulls gone, loops over the lists need no check, but an axle may end up with one
        // wheel or none.
        std::erase_if(axle->wheels, [](const Ref<Wheel>& wheel) { return !wheel; });
        allWheels.insert(allWheels.end(), axle->wheels.begin(), axle->wheels.end());
    }
}

// The pointers lead into this component, so growing `otherAxles` can leave them dangling; fetch
// them afresh after such a change.
std::vector<Axle*> Axles::AllAxles() {
    std::vector<Axle*> all{&frontAxle, &rearAxle};
    for (Axle& axle : otherAxles)
        all.push_back(&axle);
    return all;
}

} // namespace fc
