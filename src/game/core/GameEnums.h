#pragma once

#include "engine/core/Enum.h"

namespace fc {

// Saves store these by number, and scene names and resource paths are built from their names.

FC_ENUM(GameCities, Miami, Rome, NewYork, LosAngeles);
FC_ENUM(TimeOfDay, Midday, SunsetSunrise, Night);
FC_ENUM(GameType, Career, FreeRide, Multiplayer);
/// The kind of work done in a career drive.
FC_ENUM(GameMode, Taxi, Uber, Limousine);
FC_ENUM(MultiplayerMode, Create, Join, JoinRandom, CreatePrivate, JoinPrivate);
FC_ENUM(QualityLevel, Low, Medium, High, Ultra);
FC_ENUM(Metrics, Metric, Imperial);
/// The driving input scheme; the suffix is the side of the screen that steers.
FC_ENUM(InputOptions, Keyboard, WheelLeft, WheelRight, ArrowsLeft, ArrowsRight, TiltLeft, TiltRight);
FC_ENUM(RadioName, Off, Dance, Rock, HipHop);

} // namespace fc
