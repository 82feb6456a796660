/*
 * Builds the city selection screen as a tree of nodes and wires it to a SelectCityInterface
 * component on the same root. BuildCitySelection adds the component first and passes it by
 * reference to the helpers, which create one part of the layout each and store the pictures, texts
 * and objects they make in its fields. The city pictures are gathered before the layout, as one
 * record per row of kClocks. Many labels and photos start empty here, so the fields are the link
 * by which they get their content.
 */
#include "content/screens/menus/CitySelection.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/menus/CityPosterArt.h"
#include "content/screens/menus/TopBars.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "game/core/input/MyButton.h"
#include "game/menus/SelectCityInterface.h"
#include "game/menus/TopBarGarage.h"

namespace fc::content {

using namespace kit;

namespace {

constexpr Vec2 kCardSize{1080, 470};
constexpr Vec2 kHourSize{400, 210};
constexpr float kArrowSize = 112;

// The row order is only the order on screen. Where an hour's references are stored depends on the
// number of its TimeOfDay value, not on its place here.
struct Hour {
    TimeOfDay time;
    const char* icon;
};

/// From left to right.
constexpr Hour kHours[] = {{TimeOfDay::SunsetSunrise, "weather-sunset"},
                           {TimeOfDay::Midday, "weather-sunny"},
                           {TimeOfDay::Night, "weather-night"}};

/// The clock on each city's streets at the three hours, as the lighting of each city sets them.
struct Clock {
    GameCities city;
    const char *sunset, *midday, *night;
};

// One row makes one record in AllCityPictures, in this order; a city without a row gets no
// pictures and no hours.
constexpr Clock kClocks[] = {{GameCities::Miami, "19:40", "12:30", "23:10"},
                             {GameCities::Rome, "06:20", "13:00", "22:30"},
                             {GameCities::NewYork, "18:50", "12:00", "00:40"},
                             {GameCities::LosAngeles, "19:15", "11:45", "21:50"}};

/// The picture of a city at an hour: "CityCards/<City>_<TimeOfDay>" when one has been rendered from its streets,
/// else a poster in its colours.
ui::Sprite CityPicture(GameCities city, TimeOfDay time, int height) {
    // Rome at night gives "CityCards/Rome_Night", the name under which a rendered texture has to
    // be stored to be found.
    const std::string card = "CityCards/" + EnumName(city) + "_" + EnumName(time);
    if (Resources::Exists<Texture>(card))
        return Resources::Load<Texture>(card);
    // The height is part of the name, as in "CityCards/Rome_Night_240", because the same city and
    // hour is asked for at 540 and at 240. The lambda copies its three values, so it does not
    // depend on this call's parameters staying alive.
    return PaintedSprite(card + "_" + std::to_string(height), [=] { return PaintCityPoster(city, time, height); });
}

std::vector<CityPictures> AllCityPictures() {
    std::vector<CityPictures> records;
    // A poster is twice as wide as it is high: 540 gives 1080 by 540 for the card of 1080 by 470,
    // and 240 gives 480 by 240 for the hour buttons of 400 by 210. The sunset hour is asked for
    // twice, once as the large background and once as a button.
    for (const Clock& clock : kClocks)
        records.push_back({.city = clock.city,
                           .cityBg = CityPicture(clock.city, TimeOfDay::SunsetSunrise, 540),
                           .sunsetSunrise = CityPicture(clock.city, TimeOfDay::SunsetSunrise, 240),
                           .midday = CityPicture(clock.city, TimeOfDay::Midday, 240),
                           .night = CityPicture(clock.city, TimeOfDay::Night, 240),
                           .sunsetHour = clock.sunset,
                           .middayHour = clock.midday,
                           .nightHour = clock.night});
    return records;
}

/// The large picture, with the city's name, the lock and the ways to unlock.
void BuildCityCard(Node parent, SelectCityInterface& screen) {
    const Node card = Pressable(Group(parent, "CityCard").Size(kCardSize.x, kCardSize.y), "CityBgPictureButton");
    // A locked city is shown at half strength, with its lock at full.
    card.Get<MyButton>().greysOut = false;
    const Node photo = Photo(card, {}, kRadiusLarge).Named("CityPicture").Shadow();
    screen.bgImage = photo;
    // The scrim, the chequer and the name hang under a group masked with the photo's own radius,
    // so that they are cut at its rounded corners.
    const Node inside = Group(card, "Inside").Fill().Mask(kRadiusLarge);
    Scrim(inside, kBottom, 200, 0.8f);
    Chequer(inside, 18).At(kBottomLeft, {0, 0}).Width(kCardSize.x);
    screen.cityName = Label(inside, "", kDisplay).Named("CityName").Align(kMidLeft).Shadow().At(kBottomLeft, {48, 40});

    // The lock hangs on the card itself, outside the masked group.
    const Node lock = Column(card, kGapSmall).Named("Lock").At(kCenter, {0, 40}).Align(kCenter);
    Medallion(lock, "lock", kAccent, 150).Named("LockImage");
    const Node level = Shape(lock, kNight.WithAlpha(0.85f), ui::kRound).Height(60).AsRow().Pad({kGap, 0});
    screen.unlockCityLevel = Label(level, "", kStrong).Named("UnlockCityLevel");
    // This is the whole column, not only the medallion named "LockImage", so the level label is
    // shown or hidden along with the lock.
    screen.lockImage = lock.Object();
}

// Lays the two ways to pay, coins and a video, side by side. Each button has a caption of its own,
// hence the two text fields, while the holder covers both buttons at once.
void BuildUnlockButtons(Node parent, SelectCityInterface& screen) {
    const Node holder = Row(parent, kGap).Named("UnlockCityHolder").Height(kTouchSize);
    const Node coins = PriceButton(holder, "UnlockCityButton", TextIds::UnlockNow, Currency::Coins);
    screen.unlockCityText = coins.Find("Caption");
    screen.unlockCityPrice = coins.Find("Amount");
    const Node video = Button(holder, "UnlockCityWithAdButton", TextIds::UnlockNow, Style::Video, "play-circle");
    screen.unlockCityText2 = video.Find("Caption");
    screen.unlockCityHolder = holder;
}

void BuildHours(Node parent, SelectCityInterface& screen) {
    const Node row = Row(parent, kGapLarge).Named("Hours");
    // Pairs of references into the component, so assigning to a pair writes the screen's own
    // fields. The order must follow the numbers of TimeOfDay, with midday at 0, sunset at 1 and
    // night at 2, because the loop below uses the enum value as the index. It differs from the
    // left to right order of kHours.
    const std::pair<Ref<ui::Image>&, Ref<ui::Text>&> fields[] = {{screen.middayImage, screen.middayHourText},
                                                                 {screen.sunsetImage, screen.sunsetHourText},
                                                                 {screen.nightImage, screen.nightHourText}};
    for (const Hour& hour : kHours) {
        const int index = static_cast<int>(hour.time);
        // The name carries the enum number, not the place in the row: sunset stands first on
        // screen but is "Button_TimeOfDay_1".
        const Node picture = Pressable(Photo(row, {}, kRadius).Size(kHourSize.x, kHourSize.y),
                                       "Button_TimeOfDay_" + std::to_string(index));
        picture.Shadow();
        const Node inside = Group(picture, "Inside").Fill().Mask(kRadius);
        Scrim(inside, kBottom, 110, 0.85f);
        const Node clock = Row(inside, kGapTiny).At(kBottomLeft, {kGap, kGapSmall});
        Icon(clock, hour.icon, 44).Tint(kAccent);
        fields[index].second = Label(clock, "", kValue).Named("Hour").Shadow();
        fields[index].first = picture;
        screen.timeOfDayButtons[index] = picture.Object();
    }
    // One frame serves for the selected hour and starts on midday. It looks its button up by name,
    // so it has to come after the loop that makes the buttons. Its own fill is fully transparent,
    // leaving only the border and the glow over the picture.
    const Node frame = Shape(row.Find("Button_TimeOfDay_" + std::to_string(static_cast<int>(TimeOfDay::Midday))),
                             kWhite.WithAlpha(0), kRadius + 6)
                           .Named("Selected")
                           .Fill({-8, -8})
                           .Border(kAccent, 6)
                           .Glow(kAccent.WithAlpha(0.5f));
    screen.selectedTexture = frame.Object();
}

} // namespace

void BuildCitySelection(GameObject& root) {
    const Node screen = ScreenRoot(root);
    auto& selection = root.AddComponent<SelectCityInterface>();
    selection.cityPictures = AllCityPictures();

    Shape(screen, kWhite, 0).Named("Backdrop").Shade({Color::Hex(0x222B4C), Color::Hex(0x0A0D19)});
    selection.titleText = ScreenHeader(screen, TextIds::ChooseCity);

    // The children stack in the order they are made: the card with its arrows, the heading, the
    // unlock buttons, then the hours.
    const Node body = Column(screen, kGap).Named("Body").At(kCenter, {0, -30}).Align(kCenter);
    const Node browse = Row(body, kGapLarge).Named("Browse");
    IconButton(browse, "PrevCityButton", "chevron-left", Style::Secondary, kArrowSize)
        .Radius(ui::kRound)
        .Keys({"Left"});
    BuildCityCard(browse, selection);
    IconButton(browse, "NextCityButton", "chevron-right", Style::Secondary, kArrowSize)
        .Radius(ui::kRound)
        .Keys({"Right"});

    const Node caption = Group(body, "SelectHour").Size(kCardSize.x, kTouchSize);
    selection.selectHourText = Label(caption, TextIds::SelectHour, kHeading).Named("SelectHourText").Tint(kMutedInk);
    BuildUnlockButtons(body, selection);
    BuildHours(body, selection);
    // Built hidden; whoever needs it has to show it through comingSoonText.
    selection.comingSoonText = Label(screen, TextIds::ComingSoon, kNote).Named("ComingSoon").Hidden();
    selection.topBar = GarageTopBar(screen, selection);
}

} // namespace fc::content
