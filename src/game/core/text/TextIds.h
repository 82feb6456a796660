#pragma once

#include "engine/core/Enum.h"

namespace fc {

/// Keys of the text table. The names bind, not the numbers; the table may hold further keys.
FC_ENUM(TextIds, Career, Multiplayer, Garage, FreeRide, DailyRewards, Challenges, Settings, Units, Language, Graphics,
        Resolution, SteeringMode, TiltSensitivity, Volume, Low, Medium, High, Cloud, Save, Load, Login, Game, Register,
        Successful, Failed, Waiting, PrivacyPolicy, CoolGames, TakeALookAtMoreGames, RateText, RateOurGame, ItsGreat,
        NeedsWork, Day, Claim, Claimed, Rewards, Milestones, Daily, Lifetime, Transmission, Taxi, Private, Rims, Paint,
        Plate, Select, Share, Selected, Profile, Money, Coins, Points, DistanceTraveled, PlayTime, JobsDone, ViewScore,
        SubmitScore, Achievements, Level, Buy, Body, Callipers, Watch, ChooseCity, SelectHour, Exit, Pause, Continue,
        Respawn, MainMenu, Screenshot, MissionComplete, RideQuality, DoubleEarnings, Your, Name, Create, Room, Join,
        Random, Connecting, Connected, Disconnected, FailedToConnect, ConnectionErrorTitle, ConnectionErrorBody,
        NotConnectingPrivateRoom, PrivateRoomErrorText, ShareRoom, RoomShareText, YourLocation, Client, Destination,
        GasStation, CarWash, Service, Mirror, On, Off, ConfirmationQuestion, Yes, No, CancelCustomization, Fare, Time,
        Happy, Shocked, Sad, Angry, Refill, YourTankIsEmpty, TopUpYourTank, Repair, YourCarIsBroken, RepairYourCar,
        Clean, CleanYourCar, Discard, ShareScreenShot, CancelMission, Warning, LowFuel, HighDamage, UnlockNow,
        UnlockCityLevel, DriveEasy, DriveMedium, DriveHard, MissionEasy, MissionMedium, MissionHard, UnlockRegularCar,
        UnlockSUVCar, UnlockPerformanceCar, UnlockLuxuryCar, UnlockSuperCar, UnlockVIPCar, DriveEasyDescription,
        DriveMediumDescription, DriveHardDescription, MissionEasyDescription, MissionMediumDescription,
        MissionHardDescription, UnlockRegularCarDescription, UnlockSUVCarDescription, UnlockPerformanceCarDescription,
        UnlockLuxuryCarDescription, UnlockSuperCarDescription, UnlockVIPCarDescription, Km, Missions, Cars, TaxiMission,
        PrivateMission, DriveDistance, RefillChallenge, RepairChallenge, CleanChallenge, ColorChallenge, RimsChallenge,
        LicensePlateChallenge, SmashToiletChallenge, TaxiMissionDescription, PrivateMissionDescription,
        DriveDistanceDescription, RefillChallengeDescription, RepairChallengeDescription, CleanChallengeDescription,
        ColorChallengeDescription, RimsChallengeDescription, LicensePlateChallengeDescription,
        SmashToiletChallengeDescription, Changes, Toilets, Unlocked, CarRejectTitle, CarRejectMain, GetClient,
        CancelClient, Damage, TutorialTaxi, TutorialTaxiDescription1, TutorialTaxiDescription2,
        TutorialTaxiDescription3, TutorialUber, TutorialUberDescription1, TutorialUberDescription2,
        TutorialUberDescription3, DropOffClient, AutoReverse, NewClient, AcceptClient, Accept, Cancel, Rating, Status,
        Guidelines, Regular, VIP, Normal, Hurried, Sensitive, Undecided, VeryHurried, PersonalityNormalDescription,
        PersonalitySensitiveDescription1, PersonalityUndecidedDescription, PersonalityHurriedDescription,
        PersonalityVeryHurriedDescription, PersonalitySensitiveDescription2, DailyRewardButton, SelectControl,
        DestinationChanged, Play, DescriptionRefill, DescriptionRefillCoins, MissionCanceled, LevelUpMessage,
        ComingSoon, Free, Subscribe, Follow, FollowUs, Us, Like, SpeedTooHigh, Accident, PedestrianHit,
        PedestrianKilled, RedLight, CarRejectDescription, SliderPedals, New, Customize, ECU, BatteryCapacity, DualMotor,
        Warmup, BatteryDensity, Powertrain, Supercharger, Turbo, RaceIntake, Downpipe, SparkPlugs, Upgrade, CarRevenue,
        SalaryCost, GasCost, Profit, TotalRevenue, Expenses, WorkingCarsNumber, SendToWork, CancelShift,
        CompanyCreatorTitle, CompanyLogo, Avatar, CompanyName, DriverName, CreateCompany, Limousine, TotalCompanyProfit,
        CompanySize, Change, Performance, Company, FreeCredits, ClaimAll, AllCars, FinishedCars, PlayerStats, CarStats,
        CompanyStats, CompanyInfo, FreeCoins, MoreGames, WatchAd, DoubleRewards, WatchAdDoubleRewards, AdShowingIn,
        DisplayingAd);

} // namespace fc
