/*
 * Builds the achievements and leaderboards windows from two constant tables. ProfileWindow creates
 * the screen, its dimmed cover and the popup, and returns the body that each builder fills. The
 * tables' enum names, turned into strings by EnumName, serve both as keys into the game services
 * and as names of the nodes. The profile is read once while a window is built, so a later change
 * shows only when the window is built again.
 */
#include "content/screens/platform/ProfileScreens.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/platform/PlatformRoot.h"
#include "engine/core/Strings.h"
#include "game/core/text/NumberFormat.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/outreach/GameServiceNames.h"
#include "services/PlatformScreen.h"
#include "services/Services.h"

namespace fc::content {
namespace {

using namespace kit;

struct Achievement {
    AchievementNames name;
    /// With "Description" added, also the key of what it asks for.
    TextIds title;
    const char* icon;
};

// The tiles appear in this order. The size of the table is also the total in the tally, so a new
// row needs no other change there.
constexpr Achievement kAchievements[] = {
    {AchievementNames::ParttimeDriver, TextIds::DriveEasy, "road-variant"},
    {AchievementNames::FulltimeDriver, TextIds::DriveMedium, "highway"},
    {AchievementNames::UltimateDriver, TextIds::DriveHard, "earth"},
    {AchievementNames::AspiringDriver, TextIds::MissionEasy, "account"},
    {AchievementNames::AccomplishedDriver, TextIds::MissionMedium, "account-multiple"},
    {AchievementNames::SuperstarDriver, TextIds::MissionHard, "star"},
    {AchievementNames::CarCollector, TextIds::UnlockRegularCar, "car"},
    {AchievementNames::SUVManiac, TextIds::UnlockSUVCar, "jeepney"},
    {AchievementNames::PerformanceAddict, TextIds::UnlockPerformanceCar, "speedometer"},
    {AchievementNames::LuxuryBoss, TextIds::UnlockLuxuryCar, "diamond"},
    {AchievementNames::SupercarSuperstar, TextIds::UnlockSuperCar, "flag-checkered"},
    {AchievementNames::KingOfEverything, TextIds::UnlockVIPCar, "crown"},
};

std::string FormatCount(std::int64_t score) {
    return FormatNumber(score);
}

// The score goes through GetDistance before the unit is added, so number and unit come from the
// same helper class. The cast drops the fraction: 12.9 is shown as 12.
std::string FormatKilometres(std::int64_t score) {
    const float distance = GeneralFunctions::GetDistance(static_cast<float>(score));
    return FormatNumber(static_cast<std::int64_t>(distance)) + GeneralFunctions::GetDistanceUnit();
}

// The formatter takes seconds, so a score of 90500 is passed on as 90.5. Dividing as a double
// keeps the fraction.
std::string FormatMilliseconds(std::int64_t score) {
    return FormatHoursMinutesSeconds(static_cast<double>(score) / 1000);
}

struct Leaderboard {
    LeaderboardNames name;
    TextIds title;
    std::string_view icon;
    // Scores are all stored as 64-bit integers; this turns the raw number into the text of its own
    // board.
    std::string (*format)(std::int64_t score);
};

constexpr Leaderboard kLeaderboards[] = {
    {LeaderboardNames::AllTimeEarnings, TextIds::TotalRevenue, "cash-multiple", FormatCount},
    {LeaderboardNames::OverallDistanceDrive, TextIds::DistanceTraveled, "road-variant", FormatKilometres},
    {LeaderboardNames::LevelReached, TextIds::Points, kExperienceIcon, FormatCount},
    {LeaderboardNames::HoursPlayed, TextIds::PlayTime, "clock", FormatMilliseconds},
};

/// Returns the window's body.
Node ProfileWindow(GameObject& root, const Caption& title, std::string_view icon, float width) {
    auto& screen = root.AddComponent<services::PlatformScreen>();
    const Node cover = PlatformRoot(screen);
    Dimmer(cover, 0.85f);
    // Not "CloseButton": the popup underneath would take that click for its own.
    const PopupParts parts =
        PopupWindow(cover, title, {.width = width, .icon = icon, .closeButton = "ProfileCloseButton"});
    // The name must match the closeButton given above, or Find has no button to wire. Escape does
    // the same as a click.
    Closes(screen, parts.window.Find("ProfileCloseButton")).Keys({"Escape"});
    return parts.body;
}

void BuildAchievements(GameObject& root) {
    const Node body = ProfileWindow(root, TextIds::Achievements, "trophy", 1760);
    const services::GameServices& profile = *services::Get().gameServices;
    // Counts with the same test that the tiles use below, so the tally agrees with the number of
    // highlighted tiles, for example "3 / 12".
    const auto earnedCount = std::ranges::count_if(
        kAchievements, [&](const Achievement& each) { return profile.HasAchievement(EnumName(each.name)); });
    // How far the player has come, beside the title.
    const Node tally = Badge(Node(root).Find("Header"), fmt::format("{} / {}", earnedCount, std::size(kAchievements)));
    // Indices start at 0, so this makes the tally the third child of the header.
    tally.Named("Tally").Object().SetSiblingIndex(2);
    const Node grid = Grid(body, 3, {kAuto, 156});
    for (const Achievement& achievement : kAchievements) {
        const bool earned = profile.HasAchievement(EnumName(achievement.name));
        // Picks the function that builds the tile, then calls it: a Card for an earned
        // achievement, a Well for one still locked. Both must take the same arguments and return
        // the same type for the conditional to compile.
        const Node tile = (earned ? Card : Well)(grid, EnumName(achievement.name)).AsRow(kGap);
        if (earned)
            Medallion(tile, achievement.icon, kAccent, 88);
        else
            Icon(Group(tile).Size(88), "lock", 56).Tint(kMutedInk.WithAlpha(0.6f));
        const Node texts = Column(tile, kGapTiny).Flex();
        Label(texts, achievement.title, kStrong).Align(kMidLeft).Tint(earned ? kAccent : kInk);
        // The key is put together at run time: the title DriveEasy asks for
        // "DriveEasyDescription". A new title therefore needs a second text under that name.
        Paragraph(texts, TextKey{EnumName(achievement.title) + "Description"}, kNote).FontSize(22).Align(kMidLeft);
    }
}

void BuildLeaderboards(GameObject& root) {
    const Node body = ProfileWindow(root, TextKey{"BestScores"}, "chart-bar", 1100);
    for (const Leaderboard& board : kLeaderboards) {
        // An empty optional means that there is no score, which is shown as a dash. A stored score
        // of 0 still goes through the board's formatter.
        const std::optional<std::int64_t> score = services::Get().gameServices->BestScore(EnumName(board.name));
        const Node row = FormRow(Card(body, EnumName(board.name)), board.title, board.icon);
        Label(row, score ? board.format(*score) : "—", kValue).Named("Score").Tint(kAccent);
    }
}

} // namespace

void RegisterProfileScreens() {
    RegisterTemplate("Profile/Achievements", BuildAchievements);
    RegisterTemplate("Profile/Leaderboards", BuildLeaderboards);
}

} // namespace fc::content
