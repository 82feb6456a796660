/*
 * Names the resource folders of recorded voices, split into those for the car and those for the
 * street. Each constant is a folder and not a clip, with no slash at the end, which suits
 * SoundLoaderManager::LoadSoundByName, as it puts one between folder and clip name. The views
 * point at string literals, so they stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace fc::SoundsLocation {

// Resource folders of the voice clips of passengers and of people in the street.

inline constexpr std::string_view femaleCarDirty = "Sounds/People/InCar/FemaleCarDirty";
inline constexpr std::string_view femaleRandomOnMission = "Sounds/People/InCar/FemaleRandomOnMission";
inline constexpr std::string_view femaleGettingInCar = "Sounds/People/InCar/FemaleGettingInCar";
inline constexpr std::string_view femaleHittingAnotherCar = "Sounds/People/InCar/FemaleHittingAnotherCar";
inline constexpr std::string_view femaleHittingPeople = "Sounds/People/InCar/FemaleHittingPeople";
inline constexpr std::string_view femaleTooFast = "Sounds/People/InCar/FemaleTooFast";
// The male set has no counterpart to femaleCarDirty, so a choice by gender cannot assume a pair
// for it.
inline constexpr std::string_view maleGettingInCar = "Sounds/People/InCar/MaleGettingInCar";
inline constexpr std::string_view maleHittingAnotherCar = "Sounds/People/InCar/MaleHittingAnotherCar";
inline constexpr std::string_view maleHittingPeople = "Sounds/People/InCar/MaleHittingPeople";
inline constexpr std::string_view maleRandomOnMission = "Sounds/People/InCar/MaleRandomOnMission";
inline constexpr std::string_view maleTooFast = "Sounds/People/InCar/MaleTooFast";
// From here on the folders lie under OnStreet, and both sets cover the same four situations.
inline constexpr std::string_view femaleBumped = "Sounds/People/OnStreet/FemaleBumped";
inline constexpr std::string_view femaleHit = "Sounds/People/OnStreet/FemaleHit";
inline constexpr std::string_view femaleRandom = "Sounds/People/OnStreet/FemaleRandom";
inline constexpr std::string_view femaleCallACab = "Sounds/People/OnStreet/FemaleCallACab";
inline constexpr std::string_view maleBumped = "Sounds/People/OnStreet/MaleBumped";
inline constexpr std::string_view maleHit = "Sounds/People/OnStreet/MaleHit";
inline constexpr std::string_view maleRandom = "Sounds/People/OnStreet/MaleRandom";
inline constexpr std::string_view maleCallACab = "Sounds/People/OnStreet/MaleCallACab";

} // namespace fc::SoundsLocation
