/*
 * Makes the driving scheme for a settings choice and hands its ownership to the caller; the left
 * and right variants of a layout share one class.
 */
#include "game/vehicle/input/IUserInput.h"

#include "game/vehicle/input/ArrowsInput.h"
#include "game/vehicle/input/KeyboardInput.h"
#include "game/vehicle/input/TiltInput.h"
#include "game/vehicle/input/WheelInput.h"

namespace fc {

std::unique_ptr<IUserInput> CreateUserInput(InputOptions option) {
    switch (option) {
        case InputOptions::WheelLeft:
        case InputOptions::WheelRight: return std::make_unique<WheelInput>();
        case InputOptions::ArrowsLeft:
        case InputOptions::ArrowsRight: return std::make_unique<ArrowsInput>();
        case InputOptions::TiltLeft:
        case InputOptions::TiltRight: return std::make_unique<TiltInput>();
        case InputOptions::Keyboard: break;
    }
    // A value outside the enumeration ends here too, so the result is never null.
    return std::make_unique<KeyboardInput>();
}

} // namespace fc
