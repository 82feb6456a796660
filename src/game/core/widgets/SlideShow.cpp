/*
 * Shows a random picture at creation and swaps it for a different one at random intervals, while
 * the optional spinner turns each frame.
 */
#include "game/core/widgets/SlideShow.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Image.h"

namespace fc {

void SlideShow::OnCreate() {
    active->Owner().SetLocalPosition({});
    // With no pictures the image is switched off, and `Show`, which needs a valid index, isn't
    // called.
    active->SetEnabled(!slideShowImages.empty());
    if (!slideShowImages.empty())
        Show(Random().Range(0, static_cast<int>(slideShowImages.size())));
}

void SlideShow::Update() {
    if (loadingIcon)
        loadingIcon->Owner().Rotate(kForward * (-DEGREES_PER_SECOND * Time::DeltaTime()));
    const int count = static_cast<int>(slideShowImages.size());
    // Steps 1 to `count - 1` places on and wraps round, which can't land on the current picture:
    // from 2 of 4 it reaches 3, 0 or 1. A single picture just stays.
    if (count > 1 && Time::Now() - lastUpdateTime >= delay)
        Show((currentIndex + Random().Range(1, count)) % count);
}

void SlideShow::Show(int index) {
    currentIndex = index;
    active->sprite = slideShowImages[index];
    lastUpdateTime = Time::Now();
    // Each picture gets its own delay, between 3 and 6.
    delay = Random().Range(MIN_DELAY, MAX_DELAY);
}

} // namespace fc
