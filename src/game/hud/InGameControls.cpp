/*
 * Shows the steering and pedal controls that belong to the chosen input and hides the rest.
 * UpdateInput looks the input up in one table, sets the visibility of both sides from its row, and
 * picks the pair of pedal sliders that the getters hand to the driving code.
 */
#include "game/hud/InGameInterface.h"

#include "engine/ui/widgets/Text.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/vehicle/input/AccelerationScript.h"
#include "game/vehicle/input/PedalScript.h"

// The on-screen driving controls of each input layout.
namespace fc {
namespace {

enum class Side { None, Left, Right };

struct Layout {
    InputOptions input;
    /// Where the wheel or the arrows are.
    Side steering;
    // Tells a wheel from arrows on the steering side; it has no effect when that side is None.
    bool wheel;
    /// Where the throttle and brake are, and whose pedal sliders the scheme reads.
    Side pedals;
    // Kept apart from `pedals` because the keyboard shows no pedals, yet still needs a pair for
    // the getters to return.
    Side pedalPair;
};

// UpdateInput dereferences what it finds here without checking for the end, so each input passed
// to it must have a row.
constexpr Layout kLayouts[] = {
    {InputOptions::Keyboard, Side::None, false, Side::None, Side::Left},
    {InputOptions::WheelLeft, Side::Left, true, Side::Right, Side::Right},
    {InputOptions::WheelRight, Side::Right, true, Side::Left, Side::Left},
    {InputOptions::ArrowsLeft, Side::Left, false, Side::Right, Side::Right},
    {InputOptions::ArrowsRight, Side::Right, false, Side::Left, Side::Left},
    {InputOptions::TiltLeft, Side::None, false, Side::Right, Side::Right},
    {InputOptions::TiltRight, Side::None, false, Side::Left, Side::Left},
};

using widgets::Show;

/// The object that shows or hides a pedal slider.
GameObject* HolderOf(PedalScript* pedal) {
    return pedal ? pedal->Owner().Parent() : nullptr;
}

} // namespace

// For ArrowsRight with slider pedals, the right arrows and the left sliders are shown, the wheels
// and both sets of pedal buttons are hidden, and the getters return the left pair.
void InGameInterface::UpdateInput(InputOptions input, bool sliderPedals) {
    const Layout& layout = *std::ranges::find(kLayouts, input, &Layout::input);
    const auto steers = [&](Side side, bool wheel) { return layout.steering == side && layout.wheel == wheel; };
    Show(leftSteeringWheelButton, steers(Side::Left, true));
    Show(rightSteeringWheelButton, steers(Side::Right, true));
    Show(leftArrowsButtons, steers(Side::Left, false));
    Show(rightArrowsButtons, steers(Side::Right, false));

    const auto pedalsOn = [&](Side side) { return layout.pedals == side; };
    // On the pedal side either the buttons or the sliders show, not both; the other side shows
    // neither.
    Show(leftAccButtons, pedalsOn(Side::Left) && !sliderPedals);
    Show(rightAccButtons, pedalsOn(Side::Right) && !sliderPedals);
    for (PedalScript* pedal : {accelerationPedalLeft.Get(), brakePedalLeft.Get()})
        Show(HolderOf(pedal), pedalsOn(Side::Left) && sliderPedals);
    for (PedalScript* pedal : {accelerationPedalRight.Get(), brakePedalRight.Get()})
        Show(HolderOf(pedal), pedalsOn(Side::Right) && sliderPedals);

    // Chosen whether or not the sliders are in view, so the getters follow the layout with pedal
    // buttons too.
    const bool left = layout.pedalPair == Side::Left;
    accelerationPedal = left ? accelerationPedalLeft : accelerationPedalRight;
    brakePedal = left ? brakePedalLeft : brakePedalRight;
}

PedalScript* InGameInterface::GetAccelerationScript() const {
    return accelerationPedal;
}

PedalScript* InGameInterface::GetBrakeScript() const {
    return brakePedal;
}

AccelerationScript* InGameInterface::GetDriveModeScript() const {
    return leverSliderScript;
}

} // namespace fc
