#pragma once

#include "engine/ui/Sprite.h"
#include "game/career/RideResult.h"
#include "game/core/screens/GenericPopup.h"

#include <array>

namespace fc {

class DoubleRewardsComponent;
class MyButton;
namespace ui {
class Image;
class Text;
} // namespace ui

/// The result of a finished ride: money, coins, experience, distance and the client's mood, the level bar, and in the
/// ride-hailing mode the driver's rating. A video doubles the money. Closing it credits the ride, once.
class LevelCompletePopup final : public GenericPopup {
public:
    Ref<ui::Text> titleText, coinsText, coinsValueText, moneyText, moneyValueText, xpPointsText, xpPointsValueText,
        distanceTraveledText, distanceTraveledValueText, rideQualityText, rideQualityValueText;
    Ref<ui::Image> rideQualityImage;
    Ref<ui::Text> levelLeftText, levelRightText, xpToNextLevelText;
    /// Its horizontal scale is the fill.
    Ref<GameObject> levelProgressBar;
    Ref<ui::Text> continueText, doubleEarningsText;
    Ref<MyButton> videoButton;
    /// By happiness level.
    std::array<ui::Sprite, 4> allFaces;
    Ref<ui::Text> uberRatingText;
    /// Its fill shows the rating.
    Ref<ui::Image> uberRatingValue;
    Ref<DoubleRewardsComponent> doubleRewardsComponent;

    LevelCompletePopup();
    void Start() override;
    void OnDestroy() override;
    void ClosePopup(bool enableInterface = true, std::function<void()> action = {}) override;

    void SetHappinessLevel(int happinessLevel);
    void RefreshPrize();
    /// Doubles the money shown.
    void VideoComplete();
    void SendLevelCompleteEvents() const;

    int MissionPrize() const { return missionPrize; }

protected:
    void LoadingAnimationDone(std::string_view state) override;

private:
    void RateTheDriver(int happinessLevel);
    void ShowLevel();
    void UnlockCityOfLevel(int level);
    void Credit();

    int missionPrize = 0;
    int missionCoins = 0;
    int missionXP = 0;
    /// Metres.
    int missionDistance = 0;
    int maxCoins = 0;
    /// The player's level before this ride.
    int currentLevelXp = 0;
    int missionPrizeBaseMoney = 0;
    int missionPrizeBaseCoins = 0;
    bool credited = false;
    bool counted = false;
};

} // namespace fc
