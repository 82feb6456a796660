/*
 * Lays out the ride's result and connects it to LevelCompletePopup, with the doubling offer as a
 * component of its own that the popup refers to. Faces and stars are painted in code into bitmaps
 * and wrapped as sprites, so their proportions live in the painting functions. The offer also gets
 * an animator that shrinks, fades and finally deactivates its panel when the close trigger fires.
 * The helpers for the offer and the level bar fill fields of the same popup, so the component is
 * added before they are called.
 */
#include "content/screens/hud/HudScreens.h"
#include "content/screens/kit/Kit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/render/texture/Painter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/core/input/MyButton.h"
#include "game/menus/DoubleRewardsComponent.h"
#include "game/menus/LevelCompletePopup.h"

// The result of a ride: the takings in a column at the left, the offer to double them at the right, the level bar and
// the two ways on at the bottom.
namespace fc::content {
namespace {

using namespace kit;

// Side of the square face bitmap, larger than the 76 units it is shown at. PaintFace derives
// nearly all its measures from it, apart from a few fixed widths in pixels.
constexpr float kFacePixels = 192;
// Used both as the state's length and to scale time in its sampler; the two must agree for the
// fade to end exactly when the state does.
constexpr float kPanelCloseSeconds = 0.3f;

// The parameters of one painted face. The position in kMoods is the happiness level, so reordering
// the rows changes which face a level gets.
struct Mood {
    Color skin;
    /// Of the mouth, from -1 (frown) to 1 (grin); an open mouth is round.
    float smile;
    // Also chooses wide eyes with white around the pupil. When it is set, `smile` is not read.
    bool openMouth;
    /// Degrees that the brows slope down towards the nose.
    float browSlope;
};

// By happiness level: happy, shocked, sad, angry.
constexpr Mood kMoods[] = {
    {Color::Hex(0x5BE08A), 1, false, 0},
    {Color::Hex(0xFFD23F), 0, true, -14},
    {Color::Hex(0xFFA24A), -0.7f, false, -20},
    {Color::Hex(0xFF5D57), -1, false, 24},
};

// Paints from back to front: disc, outline, eyes and brows, then the mouth. Coordinates start at
// the top left with y pointing down; at 192 pixels the centre is (96, 96).
Bitmap PaintFace(const Mood& mood) {
    const float s = kFacePixels, c = s / 2;
    Painter p(static_cast<int>(s), static_cast<int>(s));
    // The gradient's centre lies up and to the left of the face's, at about (77, 67), which makes
    // the disc look lit from there. WithAlpha(1) keeps both ends opaque.
    p.SetRadialGradient({c * 0.8f, c * 0.7f}, c,
                        {{0, mood.skin.Scaled(1.15f).WithAlpha(1)}, {1, mood.skin.Scaled(0.8f).WithAlpha(1)}});
    // A radius of 90 leaves six pixels to the bitmap's edge, enough for the outline of five.
    p.Circle({c, c}, c - 6).Fill();
    p.SetColor(kNight.WithAlpha(0.35f)).Circle({c, c}, c - 6).Stroke(5);
    const Color ink = Color::Hex(0x2A1C12);
    const bool wide = mood.openMouth;
    // The sign mirrors the features: the eyes land at x of about 61 and 131, and the brows turn in
    // opposite directions.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 eye{c + side * s * 0.18f, c - s * 0.06f};
        if (wide) {
            p.SetColor(kWhite).Circle(eye, s * 0.075f).Fill();
            p.SetColor(ink).Circle(eye, s * 0.035f).Fill();
        } else {
            p.SetColor(ink).Ellipse(eye, {s * 0.045f, s * 0.065f}).Fill();
        }
        // A brow over each eye, its inner end lowered by the slope.
        p.Push().Translate({eye.x, eye.y - s * 0.13f}).Rotate(side * -mood.browSlope);
        // The line is centred on the origin, so the brow turns about its middle. A slope of 24
        // turns the left brow by 24 and the right by -24, lowering both inner ends for an angry
        // look; -20 raises them for a sad one.
        p.SetColor(ink).Line({-s * 0.08f, 0}, {s * 0.08f, 0}).Stroke(s * 0.035f, true);
        // Drops this brow's shift and turn, which would otherwise carry over to the next eye and
        // the mouth.
        p.Pop();
    }
    const float mouthY = c + s * 0.2f;
    if (wide) {
        p.SetColor(ink).Ellipse({c, mouthY}, {s * 0.07f, s * 0.09f}).Fill();
    } else {
        // The bend moves the ends and the middle in opposite directions. For a smile of 1 it is
        // about 23: the ends rise about 9 pixels and the control points sink about 18, which gives
        // a grin. A negative smile swaps the directions and gives a frown.
        const float bend = mood.smile * s * 0.12f;
        p.SetColor(ink)
            .MoveTo({c - s * 0.17f, mouthY - bend * 0.4f})
            .CurveTo({c - s * 0.08f, mouthY + bend * 0.8f}, {c + s * 0.08f, mouthY + bend * 0.8f},
                     {c + s * 0.17f, mouthY - bend * 0.4f})
            .Stroke(s * 0.045f, true);
    }
    return p.ToBitmap();
}

/// Five stars in a row, lit or dim.
Bitmap PaintStars(Color color) {
    // Five square cells of 64, with star centres at x = 32, 96, 160, 224 and 288. The popup shows
    // the bitmap at 250 by 50, the same 5:1 shape, so the stars are not distorted.
    constexpr int kWidth = 320, kHeight = 64;
    Painter p(kWidth, kHeight);
    for (int star = 0; star < 5; ++star) {
        const Vec2 centre{32 + 64.0f * static_cast<float>(star), 32};
        std::vector<Vec2> corners;
        for (int i = 0; i < 10; ++i) {
            // Ten corners, 36 degrees apart, alternate between the points and the notches. The
            // first lies at -90 degrees, straight up, and a radius of 29 keeps each star inside
            // its cell's half width of 32.
            const float radius = i % 2 == 0 ? 29.0f : 12.5f;
            const float angle = (-90 + 36.0f * static_cast<float>(i)) * kDegToRad;
            corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        p.SetColor(color).Polygon(corners).Fill();
    }
    return p.ToBitmap();
}

/// A stat row with a value at its right, in that colour.
Ref<ui::Text> Stat(Node column, std::string_view icon, Ref<ui::Text>& caption, Color valueColor, std::string name) {
    // The value's text is the return value and the caption's comes back through the reference, so
    // one call sets two fields of the popup.
    const StatParts row = StatRow(column, "", icon);
    row.row.Named(std::move(name)).Height(64);
    caption = row.caption;
    row.value.Tint(valueColor);
    return row.value;
}

/// A wallet's row, with the picture that the top bar shows for it.
Ref<ui::Text> Stat(Node column, Currency currency, Ref<ui::Text>& caption, std::string name) {
    const Ref<ui::Text> value =
        Stat(column, "", caption, currency == Currency::Money ? kMoneyInk : kCoinInk, std::move(name));
    // The icon is added as the last child beside the value, then moved to index 0 to stand before
    // it. The value must therefore have a parent.
    CurrencyIcon(Node(*value->Owner().Parent()), currency, 40).Object().SetSiblingIndex(0);
    return value;
}

// The CanvasGroup is ensured first because the closing sampler requires one on every sample.
void AddPanelAnimation(GameObject& panel) {
    panel.GetOrAddComponent<ui::CanvasGroup>();
    const AnimatorState closed{
        .name = "DoubleRewardClosed",
        .length = kPanelCloseSeconds,
        .sample =
            [](AnimationSample& sample) {
                // InQuad starts slowly: halfway through, at 0.15 s, t is 0.25, so the scale is
                // 0.9625 and the alpha 0.75. At the end they are 0.85 and 0.
                const float t = Eased(Ease::InQuad, sample.time / kPanelCloseSeconds);
                GameObject& root = sample.animator.Owner();
                root.SetLocalScale(Vec3{1 - 0.15f * t});
                root.Require<ui::CanvasGroup>().alpha = 1 - t;
                // Compared with >= because a frame seldom lands exactly on the end. Deactivating
                // takes the invisible panel out of the layout and out of reach of taps.
                if (sample.time >= kPanelCloseSeconds)
                    root.SetActive(false);
            },
    };
    AnimatorController controller{
        {{.name = "Idle"}, closed},
        {{.from = "", .to = "DoubleRewardClosed", .trigger = DoubleRewardsComponent::kCloseTrigger}}};
    // Unscaled time lets the panel close even while the game's time is slowed or stopped.
    panel.AddComponent<Animator>(std::make_shared<const AnimatorController>(std::move(controller))).unscaledTime = true;
}

void BuildDoubleRewards(Node parent, LevelCompletePopup& popup) {
    const Node panel = Card(parent, "DoubleRewards").Width(440).AsColumn(kGapSmall).Pad({kGap, kGap}).Align(kTop);
    panel.Border(kInfo.WithAlpha(0.5f));
    auto& offer = panel.Add<DoubleRewardsComponent>();
    const Node close = Group(panel, "DoubleRewardClose").Size(56).At(kTopRight, {10, 10});
    Shape(close, kNight.WithAlpha(0.6f), ui::kRound).Fill();
    Icon(close, "close", 32).At(kCenter).Tint(kMutedInk);
    offer.closeButton = Ref<ui::Button>(close.Add<ui::Button>());
    Medallion(panel, "play-circle", kInfo, 130);
    offer.doubleRewardsText = Label(panel, "", kHeading).Height(52);
    offer.watchAnAdGetText = Label(panel, "", kNote).Height(34);
    const Node amount = Row(panel, kGapSmall).Height(72);
    Label(amount, "x2", {ui::Font::BlackItalic, 44, kInfo});
    offer.moneyText = Price(amount, Currency::Money, "", {ui::Font::Black, 48, kMoneyInk}).Find("Amount");
    // ButtonFace gives the look; the button component is added on the next line, so that the offer
    // can hold a reference to it.
    const Node watch = ButtonFace(panel, "DoubleRewardWatchAd", "", Style::Video, "play-circle");
    offer.watchAdButton = Ref<ui::Button>(watch.Add<ui::Button>());
    offer.watchAdText = watch.Find("Caption");
    // Must come before the next line, which looks up the animator that this call adds.
    AddPanelAnimation(panel.Object());
    offer.levelCompleteAnimator = panel.Get<Animator>();
    popup.doubleRewardsComponent = offer;
}

void BuildLevelBar(Node body, LevelCompletePopup& popup) {
    const Node card = Card(body, "Level").AsColumn(kGapTiny).Pad({kGap, kGapSmall});
    const Node row = Row(card, kGap);
    popup.levelLeftText = Badge(row, "", kAccent).MinWidth(150).Get<ui::Text>();
    const Node track = Shape(row, kNight.WithAlpha(0.8f), ui::kRound).Named("LevelTrack").Height(26).Flex();
    track.Border(kWhite.WithAlpha(0.1f));
    // The pivot at the left edge makes a horizontal scale of the fill grow from the left, as a
    // progress bar should.
    const Node fill = Shape(track, kAccent, ui::kRound).Named("LevelFill").Fill().Pivot(kMidLeft).Shade(kSoftShade);
    fill.Glow(kAccent.WithAlpha(0.35f), kGapSmall);
    popup.levelProgressBar = fill.Object();
    const Node next = Badge(row, "", kTabColor).MinWidth(150);
    popup.levelRightText = next.Get<ui::Text>();
    next.Find("Label").Tint(kInk);
    popup.xpToNextLevelText = Label(card, "", kNote).Height(32);
}

void BuildLevelCompletePopup(GameObject& root) {
    auto& popup = root.AddComponent<LevelCompletePopup>();
    const auto [window, title, body] = Popup(root, "", {.width = 1400, .icon = "flag-checkered"});
    popup.titleText = title;

    const Node top = Row(body, kGap).Named("Takings").Align(kTop);
    const Node stats = Card(top, "Stats").AsColumn(kGapTiny).Pad({kGap, kGapSmall}).Flex();
    // The takings stand in the middle of their card, with or without the rating under them.
    Spacer(stats);
    popup.moneyValueText = Stat(stats, Currency::Money, popup.moneyText, "Money");
    popup.coinsValueText = Stat(stats, Currency::Coins, popup.coinsText, "Coins");
    popup.xpPointsValueText = Stat(stats, kExperienceIcon, popup.xpPointsText, kAccent, "Experience");
    popup.distanceTraveledValueText = Stat(stats, "road-variant", popup.distanceTraveledText, kInk, "Distance");
    Divider(stats);
    const Node mood = Row(stats, kGapSmall).Named("RideQuality").Height(84);
    popup.rideQualityText = Label(mood, "", kBody).Align(kMidLeft).Flex();
    popup.rideQualityImage = Picture(mood, {}, 76, 76);
    popup.rideQualityValueText = Label(mood, "", kStrong).Align(kMidLeft).Width(180);
    // The count must match the rows of kMoods. Each level has its own sprite name, and the lambda
    // captures `level` by value so that it does not depend on the loop variable.
    for (int level = 0; level < 4; ++level)
        popup.allFaces[level] =
            PaintedSprite("RideResult/Face" + std::to_string(level), [level] { return PaintFace(kMoods[level]); });
    const Node rating = Row(stats, kGapSmall).Named("Rating").Height(64);
    popup.uberRatingText = Label(rating, "", kBody).Align(kMidLeft).Flex();
    const Node stars = Group(rating, "Stars").Size(250, 50);
    Picture(stars, PaintedSprite("RideResult/StarsDim", [] { return PaintStars(kWhite.WithAlpha(0.16f)); }), 250, 50);
    const Node lit = Picture(stars, PaintedSprite("RideResult/StarsLit", [] { return PaintStars(kAccent); }), 250, 50);
    // The lit stars lie exactly over the dim ones and are revealed from the left: a fill of 0.7
    // covers 175 of the 250 units, or three and a half stars.
    lit.Get<ui::Image>().fillFrom = ui::Image::FillFrom::Left;
    popup.uberRatingValue = lit;
    Spacer(stats);

    // The offer goes into the same row as the stats, which are flexible and take the width that
    // its 440 units leave.
    BuildDoubleRewards(top, popup);
    BuildLevelBar(body, popup);

    const Node buttons = Row(body, kGap).Named("Buttons");
    const Node video = Button(buttons, "VideoButton", "", Style::Video, "play-circle").Flex();
    popup.videoButton = video;
    popup.doubleEarningsText = video.Find("Caption");
    const Node next = Button(buttons, "ContinueButton", "", Style::Primary, "check").Flex().Keys({"Return"});
    popup.continueText = next.Find("Caption");
}

} // namespace

void RegisterRideResultPopup() {
    RegisterTemplate("Popups/LevelCompletePopup", BuildLevelCompletePopup);
}

} // namespace fc::content
