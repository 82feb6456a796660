/*
 * Builds two full-screen ad cards from one animated poster. Poster puts the picture, logo and
 * slogan on the node from PlatformRoot and hands them to PosterMotion, which poses them from its
 * own clock. The rewarded card adds two strips at the same spot and swaps them when the card's
 * onFinished fires; the interstitial can be closed by a press from the start. RegisterAdCards ties
 * each builder to its template name.
 */
#include "content/screens/platform/AdCards.h"

#include "content/screens/kit/Kit.h"
#include "content/screens/platform/PlatformRoot.h"
#include "content/screens/start/SkylineArt.h"
#include "game/core/text/TextLoaderManager.h"
#include "services/ads/AdCard.h"

namespace fc::content {
namespace {

using namespace kit;
using services::AdCard;

/// Keeps the poster moving: the picture drifts closer while the logo and the slogan settle in.
class PosterMotion final : public Component {
public:
    Ref<GameObject> picture;
    Ref<GameObject> logo;
    Ref<ui::Text> slogan;

    void OnCreate() override { Show(); }
    void Update() override {
        // Unscaled time keeps the poster moving while the game's time scale is 0.
        seconds += Time::UnscaledDeltaTime();
        Show();
    }

private:
    void Show() {
        // Starts at 1 and nears 1.12 without reaching it: about 1.076 after 4 seconds. As it never
        // falls below 1, the picture does not shrink inside its frame.
        picture->SetLocalScale(Vec3{1.12f - 0.12f * std::exp(-seconds / 4)});
        // Grows from 0.7 towards 1, quickly at first: about 0.89 after 0.2 seconds.
        logo->SetLocalScale(Vec3{1 - 0.3f * std::exp(-seconds * 5)});
        slogan->color.a = SmoothStep(0.5f, 1.2f, seconds);
    }

    float seconds = 0;
};

/// Shows how long the card has yet to run.
class Countdown final : public Component {
public:
    Ref<AdCard> card;
    Ref<ui::Text> seconds;
    Ref<ui::Image> bar;

    void OnCreate() override { Update(); }
    void Update() override {
        // Rounded up, so 0.2 seconds left still reads 1, and 0 appears only once the time is up.
        seconds->text = std::to_string(CeilToInt(card->SecondsLeft()));
        // The range runs backwards, so the bar fills as time passes: with 12 of 30 seconds left it
        // stands at 0.6.
        bar->fillAmount = InverseLerp(card->runningSeconds, 0, card->SecondsLeft());
    }
};

Node Poster(AdCard& card) {
    const Node screen = PlatformRoot(card);
    auto& motion = screen.Add<PosterMotion>();
    motion.picture = Photo(screen, PaintedSprite("Loading/Skyline", PaintSkyline), 0);
    Scrim(screen, kBottom, 320, 0.9f);
    motion.logo = Logo(screen, 820).At(kCenter, {0, 270});
    motion.slogan = Label(screen, TextKey{"AdSlogan"}, kTitle).Width(1500).At(kCenter, {0, 50}).Shadow();
    Badge(screen, TextKey{"AdLabel"}, kMutedInk).At(kTopLeft, Vec2{kScreenMargin});
    return screen;
}

/// A strip at the foot of the poster.
Node Footer(Node screen, std::string name) {
    return Panel(screen, std::move(name)).AsRow(kGap).Size(1000, 140).At(kBottom, {0, kScreenMargin});
}

void BuildRewardedCard(GameObject& root) {
    auto& card = root.AddComponent<AdCard>();
    const Node screen = Poster(card);

    const Node running = Footer(screen, "Running");
    auto& countdown = running.Add<Countdown>();
    countdown.card = card;
    Icon(running, "gift", 72).Tint(kAccent);
    const Node progress = Column(running).Flex();
    Label(progress, TextKey{"AdRewardSoon"}, kStrong).Align(kMidLeft);
    // Countdown drives the inner image, which is looked up by name, and not the bar's frame.
    countdown.bar = ProgressBar(progress).Find("Fill");
    countdown.seconds = Label(running, "", kDisplay).Width(80);

    const Node finished = Footer(screen, "Finished").Hidden();
    Icon(finished, "check-circle", 72).Tint(kGood);
    Label(finished, TextKey{"AdRewardEarned"}, kHeading).Align(kMidLeft).Flex();
    Closes(card, Button(finished, "AdCloseButton", TextIds::Continue, Style::Primary).Width(340))
        .Keys({"Escape", "Return"});

    // The only button that closes this card sits in the hidden strip, so it comes into view when
    // the run has finished.
    card.onFinished.Add(&card, [running = Ref(running.Object()), finished = Ref(finished.Object())] {
        running->SetActive(false);
        finished->SetActive(true);
    });
}

void BuildInterstitialCard(GameObject& root) {
    auto& card = root.AddComponent<AdCard>();
    const Node screen = Poster(card);
    Closes(card, HotSpot(screen, "AdCard"));
    Closes(card, IconButton(screen, "AdCloseButton", "close").Radius(ui::kRound))
        .At(kTopRight, Vec2{kScreenMargin})
        .Keys({"Escape", "Return"});
}

} // namespace

void RegisterAdCards() {
    RegisterTemplate("Ads/RewardedCard", BuildRewardedCard);
    RegisterTemplate("Ads/InterstitialCard", BuildInterstitialCard);
}

} // namespace fc::content
