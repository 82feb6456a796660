#pragma once

#include "game/core/screens/GenericInterfaceController.h"
#include "game/menus/CityPictures.h"

#include <array>

namespace fc {

class TopBarGarage;
namespace ui {
class Image;
class Text;
} // namespace ui

/// Where the player picks the city and the hour of the next drive, and buys cities early. The cities form a ring.
class SelectCityInterface final : public GenericInterfaceController {
public:
    SelectCityInterface();

    Ref<TopBarGarage> topBar;
    /// One for each city; a city without one cannot be shown.
    std::vector<CityPictures> cityPictures;
    /// The parent of `bgImage`, and the three hour pictures, carry buttons.
    Ref<ui::Image> bgImage, sunsetImage, middayImage, nightImage;
    Ref<ui::Text> sunsetHourText, middayHourText, nightHourText;
    Ref<ui::Text> titleText, cityName, selectHourText;
    /// By TimeOfDay; the third underscore-separated piece of each name is its TimeOfDay value.
    std::array<Ref<GameObject>, 3> timeOfDayButtons;
    /// The frame on the chosen hour.
    Ref<GameObject> selectedTexture;
    Ref<GameObject> lockImage, unlockCityHolder;
    Ref<ui::Text> unlockCityText, unlockCityText2, unlockCityPrice, unlockCityLevel, comingSoonText;

    int nrOfCities = 0;
    /// The city on show, as a GameCities value.
    int currentCity = 0;
    /// As a TimeOfDay value.
    int timeOfDay = 0;

    /// Plays on from `city` by `steps`, round the ring of `count` cities.
    static int WrapCity(int city, int steps, int count);
    /// "NewYork" reads "NEW YORK".
    static std::string DisplayName(GameCities city);

    void Start() override;
    void RefreshUI();
    void ChangeCity();
    void SelectableCity(bool val);
    void UnlockCityIfReachLevel();
    void UnlockCity();
    void UpdateCity(int nr);
    void DoBackActions();
    void EnableButtons() override;
    void DisableButtons() override;
    void PerformClickActions(GameObject& button, int id) override;

protected:
    void PopupWasClosed(const std::string& name) override;
    void BackButtonPresssed() override;

private:
    void UnlockCityWithVideo();
    void StartDrive();
    void Unlocked(GameCities city, int price, std::string_view currency);
};

} // namespace fc
