/*
 * Builds the popups for founding a company, choosing its emblems and claiming the profit of
 * shifts. Each builder adds the popup's game component to the root, lays out the window with the
 * kit, and stores the nodes that the component will fill in or switch. Many texts start empty for
 * that reason. Parts inside kit widgets are looked up by their names, such as "Caption", so those
 * names have to match the kit's.
 */
#include "content/screens/company/CompanyPopups.h"

#include "content/screens/company/CompanyEmblems.h"

#include "content/screens/kit/Kit.h"
#include "engine/ui/widgets/InputField.h"
#include "game/company/ClaimAllShiftProfitPopup.h"
#include "game/company/ClaimShiftProfitPopup.h"
#include "game/company/CompanyCreationPopup.h"
#include "game/company/CompanyLogosPopup.h"
#include "game/core/input/MyButton.h"

namespace fc::content {

using namespace kit;

namespace {

// Width of the company card; the chequered strip inside it is worked out from this too.
constexpr float kPreviewWidth = 440;

/// A row of pressable medallions named prefix + number, each with a highlight that shows when it is chosen.
std::vector<Ref<GameObject>> Choices(Node parent, std::span<const Emblem> emblems, std::string_view prefix,
                                     float size) {
    // Filled in the order of `emblems`, so the mark at an index belongs to the button with that
    // number.
    std::vector<Ref<GameObject>> marks;
    for (std::size_t i = 0; i < emblems.size(); ++i) {
        // The number starts at 0, so the logos become "LogoButton_0" to "LogoButton_7". The tile
        // has no padding of its own; its extra size leaves kGapSmall round the medallion on each
        // side.
        const Node tile = Pressable(Well(parent, "Choice").Size(size + 2 * kGapSmall).Pad(0),
                                    std::string(prefix) + std::to_string(i));
        Medallion(tile, emblems[i].icon, emblems[i].color, size);
        // The fill is fully transparent, because the mark lies over the medallion and only its
        // border and glow should show.
        const Node mark = Shape(tile, kAccent.WithAlpha(0)).Named("Chosen").Fill().Border(kAccent, 4);
        mark.Glow(kAccent.WithAlpha(0.35f), kGapSmall);
        // A child of the mark, so that hiding or showing the mark takes the tick with it.
        const Node tick = Shape(mark, kAccent, ui::kRound).Named("Tick").Size(40).At(kTopRight, {6, 6}).Shadow();
        Icon(tick, "check", 28).Tint(kInkOnAccent);
        marks.push_back(mark.Hidden().Object());
    }
    return marks;
}

// The two texts of a row, returned together so that ShiftFigures can hand both to the popup.
struct Figure {
    Node caption;
    Node amount;
};

/// A caption at the left and an amount of money at the right.
Figure MoneyRow(Node parent, TextIds caption, std::string_view icon, Color ink = kInk) {
    const Node row = FormRow(parent, caption, icon).Height(64);
    // Both nodes are found by name inside widgets that the kit has just built; only the amount
    // takes `ink`, while the caption stays muted.
    return {row.Find("Caption").Tint(kMutedInk), Price(row, Currency::Money, "", kValue).Find("Amount").Tint(ink)};
}

/// The four figures of a shift, in a well.
void ShiftFigures(Node parent, ShiftFiguresPopup& popup) {
    const Node well = Well(parent, "Figures").AsColumn(kGapTiny).Pad({kGap, kGapSmall});
    const Figure revenue = MoneyRow(well, TextIds::CarRevenue, "cash-multiple");
    const Figure fuel = MoneyRow(well, TextIds::GasCost, "gas-station", kBad);
    const Figure salary = MoneyRow(well, TextIds::SalaryCost, "worker", kBad);
    // Sets the result apart from the three figures that lead to it.
    Divider(well);
    const Figure profit = MoneyRow(well, TextIds::Profit, "trending-up", kMoneyInk);
    profit.amount.FontSize(44);
    popup.revenueText = revenue.caption;
    popup.revenueValueText = revenue.amount;
    popup.fuelCostText = fuel.caption;
    popup.fuelCostValueText = fuel.amount;
    popup.salaryCostText = salary.caption;
    popup.salaryCostValueText = salary.amount;
    popup.profitText = profit.caption;
    popup.profitValueText = profit.amount;
}

// Two columns: a card of fixed width that previews the company, and a form that takes the rest of
// the row.
void BuildCompanyCreationPopup(GameObject& root) {
    auto& popup = root.AddComponent<CompanyCreationPopup>();
    const auto [window, title, body] =
        Popup(root, TextIds::CompanyCreatorTitle, {.width = 1280, .icon = "domain", .closeButton = ""});
    popup.titleText = title;
    const Node columns = Row(body, kGapLarge).Named("Columns").Align(kTopLeft);

    // The company's card, as the town will see it.
    const Node card = Card(columns, "CompanyCard").Width(kPreviewWidth).AsColumn(kGap).Align(kCenter);
    // All previews lie hidden in one stack, so the card keeps its size whichever logo is shown.
    popup.logoPreviews = EmblemPreviews(card, CompanyLogos(), 220);
    popup.companyNameDisplayText = Label(card, "", kHeading).Named("CompanyNameDisplay").Height(56);
    // One kGap is left free at each side of the card.
    Chequer(card, 16).Width(kPreviewWidth - 2 * kGap);

    const Node form = Column(columns, kGap).Named("Form").Flex();
    popup.companyNameText = Label(form, "", kNote).Named("CompanyNameCaption").Align(kMidLeft);
    const Node field = InputField(form, "CompanyNameField", "CREST CABS", 20);
    // This member receives the field for the company's name, the only one on this popup that is
    // typed into.
    popup.driverNameField = field;
    const Node looks = Row(form, kGap).Named("Looks");
    // The component keeps only the caption, to set its text; the button itself is known by its
    // name.
    popup.companyLogoText =
        Button(looks, "ChooseCompanyLogoButton", "", Style::Secondary, "shield").Flex().Find("Caption");
    popup.avatarText =
        Button(looks, "ChooseAvatarButton", "", Style::Secondary, "account-circle").Flex().Find("Caption");
    // The driver is shown, not typed: no well round it, so that it does not look like a second field.
    const Node driver = Row(form, kGap).Named("Driver").Align(kMidLeft).Pad({kGap, kGapSmall});
    popup.avatarPreviews = EmblemPreviews(driver, DriverAvatars(), 84);
    const Node who = Column(driver, 2).Flex().Align(kMidLeft);
    popup.driverNameText = Label(who, "", kNote).Named("DriverNameCaption").Align(kMidLeft);
    popup.driverNameValueText = Label(who, "", kStrong).Named("DriverName").Align(kMidLeft);
    const Node create = Button(form, "CreateButton", "", Style::Primary, "check-circle").Height(112);
    // Both the button and its caption are kept, the one to be controlled and the other to be given
    // its text.
    popup.createCompanyButton = create;
    popup.createButtonText = create.Find("Caption").FontSize(40);
}

// The two sets of buttons need different prefixes, since a number alone would not tell a logo from
// an avatar.
void BuildCompanyLogosPopup(GameObject& root) {
    auto& popup = root.AddComponent<CompanyLogosPopup>();
    const auto [window, title, body] = Popup(root, TextIds::CompanyLogo, {.width = 1180, .icon = "shield"});
    // Four columns put the eight logos in two full rows; the six avatars below fit in a single
    // row.
    const Node logos = Grid(body, 4, {kAuto, kAuto}, kGap).Named("Logos");
    popup.logoMarks = Choices(logos, CompanyLogos(), "LogoButton_", 132);
    Heading(body, TextIds::Avatar);
    const Node avatars = Row(body, kGap).Named("Avatars");
    popup.avatarMarks = Choices(avatars, DriverAvatars(), "AvatarButton_", 104);
    Button(body, "DoneButton", TextIds::Select, Style::Primary, "check");
}

void BuildClaimShiftProfitPopup(GameObject& root) {
    auto& popup = root.AddComponent<ClaimShiftProfitPopup>();
    const auto [window, title, body] = Popup(root, "", {.width = 1000, .icon = "taxi"});
    // The window's title is the car's name here, so it starts empty and is filled in by the
    // component.
    popup.carNameText = title;

    const Node progress = Row(body, kGap).Named("Progress");
    Icon(progress, "timer-sand", 44).Tint(kAccent);
    // The component gets the bar's inner "Fill" and not the whole bar, since that is the part that
    // shows progress.
    popup.progressFill = ProgressBar(progress, kAccent, 22).Flex().Find("Fill");
    // A fixed width keeps the bar beside it from changing length as the digits of the time change.
    popup.remainingTimeText = Label(progress, "", kStrong).Named("RemainingTime").Width(150).Align(kMidRight);

    ShiftFigures(body, popup);

    const Node buttons = Row(body, kGap).Named("Buttons");
    const Node video = Button(buttons, "ClaimRewardedButton", "", Style::Video, "play-circle").Flex();
    popup.claimDoubleText = video.Find("Caption");
    popup.claimRewardedButton = video;
    popup.claimText = Button(buttons, "ClaimButton", "", Style::Positive, "check").Flex().Find("Caption");
}

void BuildClaimAllShiftProfitPopup(GameObject& root) {
    auto& popup = root.AddComponent<ClaimAllShiftProfitPopup>();
    const auto [window, title, body] = Popup(root, TextIds::ClaimAll, {.width = 1000, .icon = "cash-multiple"});

    const Node choice = Row(body, kGapSmall).Named("Choice");
    const Node all = Tab(choice, "AllCarsButton", "", "car").Flex();
    const Node finished = Tab(choice, "FinishedCarsButton", "", "flag-checkered").Flex();
    popup.allCarsText = all.Find("Caption");
    popup.finishedCarsText = finished.Find("Caption");
    // These are references to the MyButton component on each tab, so the component must already be
    // there when Get is called.
    popup.allCarsButton = Ref<MyButton>(all.Get<MyButton>());
    popup.finishedCarsButton = Ref<MyButton>(finished.Get<MyButton>());

    const Node selected = FormRow(body, "", "car").Named("SelectedCars").Height(56).Pad({kGap, 0});
    popup.selectedCarsText = selected.Find("Caption").Tint(kMutedInk);
    // The label is found under the kit's name first and renamed afterwards; the other way round,
    // Find would look for a name that is gone.
    popup.selectedCarsValueText = Badge(selected, "").Find("Label").Named("SelectedCarsValue");

    ShiftFigures(body, popup);

    const Node claim = Button(body, "ClaimButton", "", Style::Positive, "check-all");
    popup.claimText = claim.Find("Caption");
    popup.claimButton = claim;
}

} // namespace

// Ties each builder to the path by which its popup is instantiated; a path changed here has to
// change wherever the popup is opened.
void RegisterCompanyPopups() {
    RegisterTemplate("Popups/CompanyCreationPopup", BuildCompanyCreationPopup);
    RegisterTemplate("Popups/CompanyLogosPopup", BuildCompanyLogosPopup);
    RegisterTemplate("Popups/ClaimShiftProfitPopup", BuildClaimShiftProfitPopup);
    RegisterTemplate("Popups/ClaimAllShiftProfitPopup", BuildClaimAllShiftProfitPopup);
}

} // namespace fc::content
