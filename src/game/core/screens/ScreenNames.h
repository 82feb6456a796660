#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// Scenes other than the cities, which go by their `GameCities` name.
FC_ENUM(SceneNames, MainScene, Garage);

/// Screens; each is the template "Interfaces/" + its name.
FC_ENUM(GUIInterfaceNames, InGameInterface, TitleScreenInterface, SelectCityInterface, GarageInterface, RimsInterface,
        NumberPlateInterface, PaintInterface, CustomizeInterface, MultiplayerInterface);

/// Popups; each is the template "Popups/" + its name, but for `ParentPopup`, which means the one before the open one.
FC_ENUM(PopupNames, ParentPopup, InGameMenuPopup, DailyRewardPopup, ChallengesPopup, SettingsPopup, StatisticsPopup,
        LevelCompletePopup, MapPopup, RefillPopup, RepairPopup, CleanPopup, CustomizeConfirmationPopup,
        ClientProfilePopup, RejectCarPopup, TutorialTaxiPopup, TutorialUberPopup, CompanyCreationPopup,
        CompanyLogosPopup, ControlSelectPopup, CrossPromoPopup, RatePopup, CloudPopup, AboutPopup, ExitPopup,
        SaveLoadCloudPopup, MakeScreenshotPopup, MultiplayerErrorPopup, PrivateRoomErrorPopup, LightMapSwitchPopup,
        SubscribePopup, UpdateNewPopup, ClaimShiftProfitPopup, ClaimAllShiftProfitPopup);

FC_ENUM(LoadingType, Scene, Interface, Popup);

/// How a change of screen is covered: by a loading screen, or by the screens' own hide and show animations.
FC_ENUM(InterfaceLoadingType, UseLoadingScreen, UseInterfaceAnimation);

} // namespace fc
