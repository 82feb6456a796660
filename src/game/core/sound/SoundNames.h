#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// The menu music and the shared effects. The number is the sound's row in `AllSounds`.
FC_ENUM(SoundNames, MainMenuMusic, ButtonClick, BuyCar, OpenUIs, BuyPaint, BuyWheel, RepairCar, OpenCarDor, CloseCarDor,
        CarWash, RefillCar, SmashToilet_1, SmashToilet_2, SmashToilet_3, SmashToilet_4, SeatBelt, BycicleHit,
        LampPostHit, PeopleHit, TrashContainerHit, CarHitSoundHighSpeed, CarHitSoundLowSpeed, PrivateNotification,
        AchievementNotification, SplashWater, FuelWarning, TuningButtonSound);

} // namespace fc
