/*
 * Runs the screen where a ring of cities is browsed, cities are unlocked and a drive is started.
 * The arrows move `currentCity`; ChangeCity then asks GameStatus whether that city is owned and
 * hands the answer to SelectableCity, which paints the screen. For an owned city the same call
 * also stores the city and the hour in GameStatus and saves them. StartDrive loads the city stored
 * there, not `currentCity`, so ChangeCity has to run before it. Both ways to unlock, by coins and
 * by video, meet in Unlocked.
 */
#include "game/menus/SelectCityInterface.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/input/MyButton.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/CityProperties.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/NumberFormat.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/garage/GarageManager.h"
#include "game/menus/TopBarGarage.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/FirebaseSessionInformation.h"
#include "game/outreach/analytics/SinkModels.h"

#include <cctype>
#include <charconv>

namespace fc {
namespace {

using widgets::SetText;
using widgets::Show;

// Opacity of the pictures while the city on show is not owned; an owned one gets 1.
constexpr float kLockedAlpha = 0.5f;
constexpr std::string_view kTimeOfDayTag = "TimeOfDay";

/// The third underscore-separated piece of a button's name, as a TimeOfDay value.
std::optional<int> TimeOfDayOf(std::string_view buttonName) {
    const std::vector<std::string_view> pieces = Split(buttonName, '_');
    int value = 0;
    // A name such as "Button_TimeOfDay_2" gives 2. Fewer than three pieces, or a third piece that
    // does not start with a number, gives nothing. from_chars stops at the first character that is
    // not a digit, so "2b" also reads as 2.
    if (pieces.size() < 3 ||
        std::from_chars(pieces[2].data(), pieces[2].data() + pieces[2].size(), value).ec != std::errc())
        return std::nullopt;
    // The caller's value ends up cast to TimeOfDay, so a number outside the enum is turned away
    // here.
    if (value < 0 || value >= EnumCount<TimeOfDay>())
        return std::nullopt;
    return value;
}

} // namespace

// In C++ the remainder of a negative number is negative, hence the second `+ count`. With 5
// cities, a step of -1 from city 0 gives -1 % 5 = -1, then (-1 + 5) % 5 = 4, the last city.
// `count` must not be 0, so Start has to set `nrOfCities` before an arrow is used.
int SelectCityInterface::WrapCity(int city, int steps, int count) {
    return ((city + steps) % count + count) % count;
}

std::string SelectCityInterface::DisplayName(GameCities city) {
    std::string name = GeneralFunctions::AddSpaceInString(EnumName(city));
    // toupper is undefined for negative values other than EOF, so each char goes through unsigned
    // char first.
    for (char& letter : name)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return name;
}

SelectCityInterface::SelectCityInterface() {
    OnClick("NextCityButton", [this] { UpdateCity(1); });
    OnClick("PrevCityButton", [this] { UpdateCity(-1); });
    OnClick("BackButton", [this] { DoBackActions(); });
    OnClick("UnlockCityButton", [this] { UnlockCity(); });
    OnClick("UnlockCityWithAdButton", [this] { UnlockCityWithVideo(); });
    OnClick("CityBgPictureButton", [this] {
        AdsManager::HideBanner();
        timeOfDay = Random().Range(0, EnumCount<TimeOfDay>());
        // Stores the city and the hour just drawn; StartDrive below reads the city from
        // GameStatus.
        ChangeCity();
        FirebaseSessionInformation::Current().LoadingLevel = true;
        FirebaseSessionInformation::Current().EnteredGameplay = true;
        StartDrive();
    });
}

// The hour buttons have no OnClick of their own: they are recognised by the tag in their name, and
// the hour is read from it. Other buttons, and tagged ones without a valid hour, get no more than
// the base class's handling.
void SelectCityInterface::PerformClickActions(GameObject& button, int id) {
    GenericInterfaceController::PerformClickActions(button, id);
    if (!Contains(button.Name(), kTimeOfDayTag))
        return;
    const std::optional<int> chosen = TimeOfDayOf(button.Name());
    if (!chosen)
        return;
    timeOfDay = *chosen;
    AdsManager::HideBanner();
    ChangeCity();
    StartDrive();
}

// The fields are copied from the saved status first, as the calls below work on them. Cities
// earned by level are unlocked before ChangeCity, so that a newly opened one is already painted as
// owned.
void SelectCityInterface::Start() {
    GameStatusTracker& status = GameStatus();
    nrOfCities = EnumCount<GameCities>();
    currentCity = static_cast<int>(status.CurrentCity());
    timeOfDay = static_cast<int>(status.timeOfDay);
    UnlockCityIfReachLevel();
    RefreshUI();
    ChangeCity();
    GenericInterfaceController::Start();
}

// GetUserXPLevel counts from 0 while unlock levels are compared with that number plus one. At a
// stored level of 4 a city with unlock level 5 opens and one with 6 stays locked. Owned cities are
// skipped, so nothing is saved when there is nothing new.
void SelectCityInterface::UnlockCityIfReachLevel() {
    GameStatusTracker& status = GameStatus();
    for (const GameCities city : EnumValues<GameCities>()) {
        if (status.IsCityOwned(city) || CityProperties::GetCityUnlockLevel(city) > status.GetUserXPLevel() + 1)
            continue;
        status.UnlockLevel(city);
        status.SaveGameStatus(false);
    }
}

void SelectCityInterface::RefreshUI() {
    SetText(titleText, TextLoaderManager::GetText(TextIds::ChooseCity));
    SetText(selectHourText, TextLoaderManager::GetText(TextIds::SelectHour));
    SetText(unlockCityText, TextLoaderManager::GetText(TextIds::UnlockNow));
    SetText(unlockCityText2, TextLoaderManager::GetText(TextIds::UnlockNow));
    SetText(comingSoonText, TextLoaderManager::GetText(TextIds::ComingSoon));
    if (topBar)
        topBar->RefreshTopBar();
}

void SelectCityInterface::ChangeCity() {
    SelectableCity(GameStatus().IsCityOwned(static_cast<GameCities>(currentCity)));
}

// `val` says whether the city on show is owned, and it is taken on trust: passing true for a
// locked city would make it the current one. ChangeCity is the caller that looks the ownership up.
void SelectCityInterface::SelectableCity(bool val) {
    const auto city = static_cast<GameCities>(currentCity);
    SetText(unlockCityPrice, FormatNumber(CityProperties::GetCityUnlockPrice(city)));
    SetText(unlockCityLevel, TextLoaderManager::GetText(TextIds::UnlockCityLevel,
                                                        std::to_string(CityProperties::GetCityUnlockLevel(city))));

    const auto record = std::ranges::find(cityPictures, city, &CityPictures::city);
    const bool known = record != cityPictures.end();
    // Without a record for the city, the hour texts and the sprites stay those of the city shown
    // before, while opacity, name and buttons still change.
    if (known) {
        SetText(sunsetHourText, record->sunsetHour);
        SetText(middayHourText, record->middayHour);
        SetText(nightHourText, record->nightHour);
    }
    // Pairs a widget with the CityPictures field that feeds it, so that one loop can serve the
    // four pictures.
    struct Picture {
        Ref<ui::Image>* image;
        ui::Sprite CityPictures::*sprite;
    };
    const Picture pictures[] = {{&bgImage, &CityPictures::cityBg},
                                {&sunsetImage, &CityPictures::sunsetSunrise},
                                {&middayImage, &CityPictures::midday},
                                {&nightImage, &CityPictures::night}};
    for (const Picture& picture : pictures) {
        ui::Image* image = picture.image->Get();
        if (image == nullptr)
            continue;
        if (known)
            image->sprite = (*record).*picture.sprite;
        image->color = image->color.WithAlpha(val ? 1 : kLockedAlpha);
        // The large picture's button is its parent; the hour pictures are buttons themselves.
        GameObject* holder = picture.image == &bgImage ? image->Owner().Parent() : &image->Owner();
        // This is what keeps a locked city from being driven: both the large picture and the hour
        // pictures start a drive when tapped.
        if (auto* button = holder ? holder->GetComponent<MyButton>() : nullptr)
            button->interactable = val;
    }

    SetText(cityName, DisplayName(city));
    if (selectedTexture) {
        selectedTexture->SetActive(val);
        // The frame moves by changing its parent, and keeping the local pose gives it the same
        // offset on whichever button it lands. The clamp keeps the index within the array of
        // three.
        if (GameObject* chosen = timeOfDayButtons[std::clamp(timeOfDay, 0, 2)])
            selectedTexture->SetParent(chosen, Keep::LocalPose);
    }
    // Looking at a locked city leaves the stored one alone, so leaving the screen then keeps the
    // last owned city that was shown.
    if (val) {
        GameStatusTracker& status = GameStatus();
        status.timeOfDay = static_cast<TimeOfDay>(timeOfDay);
        status.SetCurrentCity(city);
        status.SaveGameStatus(false);
    }
    for (GameObject* lockedOnly : {lockImage.Get(), unlockCityHolder.Get()})
        Show(lockedOnly, !val);
    for (const Ref<ui::Text>& lockedOnly : {unlockCityPrice, unlockCityLevel})
        if (lockedOnly)
            Show(&lockedOnly->Owner(), !val);
    if (comingSoonText)
        Show(&comingSoonText->Owner(), false);
    // The heading's parent is switched, so whatever else sits under it goes and comes with the
    // heading.
    if (selectHourText)
        Show(selectHourText->Owner().Parent(), val);
}

void SelectCityInterface::UpdateCity(int nr) {
    currentCity = WrapCity(currentCity, nr, nrOfCities);
    ChangeCity();
}

// With too few coins the tap does nothing. The price is taken off before Unlocked saves the
// status, so the same save covers the coins and the city: 250 coins and a price of 100 leave 150.
void SelectCityInterface::UnlockCity() {
    GameStatusTracker& status = GameStatus();
    const auto city = static_cast<GameCities>(currentCity);
    const int price = CityProperties::GetCityUnlockPrice(city);
    if (status.TotalCoins() < price)
        return;
    status.SetTotalCoins(status.TotalCoins() - price);
    Unlocked(city, price, "coins");
}

void SelectCityInterface::UnlockCityWithVideo() {
    const auto city = static_cast<GameCities>(currentCity);
    // The city is captured by value at the tap, so the reward goes to the city that was on show
    // then, even if `currentCity` has moved since.
    AdsManager::ShowRewardedVideo(this, [this, city] { Unlocked(city, 1, "watching_rewarded_video"); });
}

// The shared end of both purchases. UnlockLevel comes before ChangeCity, which looks up ownership
// again; the city on show, if now owned, is then painted as open and made current. RefreshUI
// brings the top bar up to date after coins were spent.
void SelectCityInterface::Unlocked(GameCities city, int price, std::string_view currency) {
    GameStatus().UnlockLevel(city);
    GameStatus().SaveGameStatus(false);
    ChangeCity();
    RefreshUI();
    const std::string shown = EnumName(static_cast<GameCities>(currentCity));
    FirebaseManager::SendSinkEvent(FirebaseItemSinkModel("new_city", shown, price, currency));
}

void SelectCityInterface::StartDrive() {
    // The scene load takes its time; a second tap must not start another.
    DisableButtons();
    AssetsLoader().Load(EnumName(GameStatus().CurrentCity()), EnumName(GUIInterfaceNames::InGameInterface),
                        InterfaceLoadingType::UseLoadingScreen);
}

void SelectCityInterface::DoBackActions() {
    DisableButtons();
    OpenScreen(GUIInterfaceNames::TitleScreenInterface);
}

void SelectCityInterface::BackButtonPresssed() {
    GenericInterfaceController::BackButtonPresssed();
    DoBackActions();
}

void SelectCityInterface::EnableButtons() {
    GenericInterfaceController::EnableButtons();
    if (topBar)
        topBar->EnableButtons();
    // The garage may not exist, so its instance is tested before its camera is switched off.
    if (GarageManager* garage = GarageManager::Instance())
        garage->DeactivateGarageCamera();
}

void SelectCityInterface::DisableButtons() {
    GenericInterfaceController::DisableButtons();
    if (topBar)
        topBar->DisableButtons();
}

void SelectCityInterface::PopupWasClosed(const std::string& name) {
    GenericInterfaceController::PopupWasClosed(name);
    // Reads the texts and the top bar afresh, in case the popup changed the language or the coins.
    RefreshUI();
}

} // namespace fc
