/*
 * Lets the player paint the body slots, rims and calipers, one part at a time, with each colour
 * shown on the car before it is bought. A press on a part is kept as lastAction and run through
 * ButtonPressed, which moves the camera, restores the part being left, and binds the picker to the
 * new one. If an unbought change is pending, it opens a popup instead, and OnPopupAnswer either
 * repeats lastAction or keeps the edit. BodyColorChange previews a colour and Buy stores it, after
 * which that colour is the one that later picks are compared with.
 */
#include "game/garage/PaintPanel.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/DailyChallanges.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/sound/SoundLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/CategoryButton.h"
#include "game/garage/ColorChange.h"
#include "game/garage/CustomizeConfirmationPopup.h"
#include "game/garage/GarageManager.h"
#include "game/garage/Purchase.h"
#include "game/menus/TopBarGarage.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SinkModels.h"

namespace fc {
namespace {

GarageManager* Garage() {
    return GarageManager::Instance();
}

std::string_view PartName(ColorChangingParts part) {
    switch (part) {
        case ColorChangingParts::Rims: return "RimsColor";
        case ColorChangingParts::Calipers: return "CalipersColor";
        case ColorChangingParts::Body: break;
    }
    return "BodyColor";
}

} // namespace

void PaintPanel::OnCreate() {
    VisualPanel::OnCreate();
    wasModified = false;
    if (bodyButton)
        bodyButton->OnClick.Add(this, [this] { BodyButtonPressed(*bodyButton, 0); });
    if (rimsButton)
        rimsButton->OnClick.Add(this, &PaintPanel::RimsButtonPressed);
    if (callipersButton)
        callipersButton->OnClick.Add(this, &PaintPanel::CallipersButtonPressed);
    if (buyButton)
        buyButton->onClick.Add(this, &PaintPanel::Buy);
    if (buyText)
        buyText->text = TextLoaderManager::GetText(TextIds::Buy);
    if (bodyButton)
        bodyButton->SetText(TextLoaderManager::GetText(TextIds::Body));
    if (rimsButton)
        rimsButton->SetText(TextLoaderManager::GetText(TextIds::Rims));
    if (callipersButton)
        callipersButton->SetText(TextLoaderManager::GetText(TextIds::Callipers));
    SetBuyable(false);

    // Pressing the button from code runs the whole selection, so the camera, price, showroom
    // material and picker are set for body slot 0 before the tab is used.
    if (bodyButton) {
        BodyButtonPressed(*bodyButton, 0);
        bodyButton->Select();
    }

    const CarName car = CarDealer::ActiveCarName();
    bodyMaterials = static_cast<int>(CarDefaults::GetAllBodyColors(car, GameStatus().GameMode()).size());
    GameObject* parent = bodyButton ? bodyButton->Owner().Parent() : nullptr;
    if (bodySlotButton && parent != nullptr) {
        // Slot 0 belongs to bodyButton, so only the others get a copy. With three body colours the
        // loop makes two buttons, at sibling positions 1 and 2, numbered 2 and 3 for the player.
        for (int slot = 1; slot < bodyMaterials; ++slot) {
            GameObject& made = Instantiate(bodySlotButton, parent);
            made.SetSiblingIndex(slot);
            auto* button = made.GetComponentInChildren<CategoryButton>();
            if (button == nullptr)
                continue;
            button->OnClick.Add(this, [this, button = Ref<CategoryButton>(button), slot] {
                if (button)
                    BodyButtonPressed(*button, slot);
            });
            button->SetText(TextLoaderManager::GetText("BodyNumber", std::to_string(slot + 1)));
        }
    }
    RefreshUI();
    setUp = true;
}

void PaintPanel::OnEnable() {
    // The first showing binds the picker in its set-up.
    if (setUp)
        BindPicker(false);
}

void PaintPanel::OnDisable() {
    UnbindPicker();
}

void PaintPanel::OnDestroy() {
    UnbindPicker();
}

void PaintPanel::BodyButtonPressed(CategoryButton& button, int index) {
    // A second press on the body slot in force is ignored, so an unbought colour stays on it and
    // no question is asked.
    if (lastSelectedButton.Get() == &button)
        return;
    // Kept before it is run, because ButtonPressed may stop at the popup and OnPopupAnswer then
    // needs the same request again.
    lastAction = [this, button = Ref<CategoryButton>(button), index] {
        if (button)
            ButtonPressed(*button, ColorChangingParts::Body, index, CameraPosition::PaintBody);
    };
    lastAction();
}

void PaintPanel::RimsButtonPressed() {
    lastAction = [this] { ButtonPressed(*rimsButton, ColorChangingParts::Rims, 0, CameraPosition::Rims); };
    lastAction();
}

void PaintPanel::CallipersButtonPressed() {
    lastAction = [this] {
        ButtonPressed(*callipersButton, ColorChangingParts::Calipers, 0, CameraPosition::Callipers);
    };
    lastAction();
}

void PaintPanel::ButtonPressed(CategoryButton& button, ColorChangingParts part, int slot,
                               CameraPosition cameraPosition) {
    // Nothing of the current selection is changed before this test, so a refusal to discard has
    // only the clicked button to put right.
    if (wasModified) {
        // Until the answer comes, the part in force is the one that looks selected.
        button.Deselect();
        clickedButton = button;
        AskToDiscard();
        return;
    }
    if (lastSelectedButton && lastSelectedButton.Get() != &button)
        lastSelectedButton->Deselect();
    lastSelectedButton = button;
    if (!button.IsSelected())
        button.Select();
    if (GarageManager* garage = Garage())
        garage->MoveCameraInPosition(cameraPosition);
    // Still on the part being left: its stored colour goes back on the car.
    Revert();
    SoundLoader().AddFxSound(SoundNames::ButtonClick);
    selectedPart = part;
    materialIndex = slot;
    UpdatePrice();
    // The showroom must switch parts before the picker is bound, or the first colour picked would
    // land on the part just left.
    if (GarageManager* garage = Garage())
        garage->SwitchActiveMaterials(selectedPart, materialIndex);
    BindPicker(true);
    // The picker now shows the stored colour, which there is no point in buying.
    SetBuyable(false);
}

void PaintPanel::UpdatePrice() {
    switch (selectedPart) {
        case ColorChangingParts::Calipers: currentPrice = colorCalipersValue; break;
        case ColorChangingParts::Rims: currentPrice = colorRimsValue; break;
        case ColorChangingParts::Body: currentPrice = colorBodyValue; break;
    }
    if (priceText)
        priceText->text = FormatNumber(currentPrice);
}

void PaintPanel::RefreshUI() {
    if (topBar)
        topBar->RefreshTopBar();
    UpdatePrice();
}

// With reset the stored colour becomes both the working one and the one to compare with. Without
// it the working colour is kept, so an unbought pick is back in the picker when the tab is shown
// again or the player declines to discard.
void PaintPanel::BindPicker(bool reset) {
    if (reset) {
        const CarName car = CarDealer::ActiveCarName();
        const GameMode mode = GameStatus().GameMode();
        if (selectedPart == ColorChangingParts::Body) {
            const std::vector<CustomColor> colors = CarDealer::GetAllBodyColors(car, mode);
            // A slot past the end of the stored list starts white: with two colours stored, slots
            // 0 and 1 have theirs and slot 2 gets white.
            newColor = materialIndex < std::ssize(colors) ? colors[materialIndex].ToColor() : kWhite;
        } else {
            newColor = CarDealer::GetColor(car, selectedPart, materialIndex, mode);
        }
        originalColor = newColor;
    }
    UnbindPicker();
    if (!colorPicker)
        return;
    colorPicker->SetColor(newColor.WithAlpha(1));
    colorPicker->onValueChanged.Add(this, &PaintPanel::BodyColorChange);
}

void PaintPanel::UnbindPicker() {
    if (colorPicker)
        colorPicker->onValueChanged.Clear();
}

void PaintPanel::BodyColorChange(Color color) {
    // Compared with the stored colour, not the last pick, so going back to it greys the buy
    // button. wasModified stays up all the same, and a change of part still asks.
    const bool changed = IsColorChange(color, originalColor);
    SetBuyable(changed);
    if (changed)
        wasModified = true;
    newColor = color;
    if (GarageManager* garage = Garage())
        garage->ChangeColor(newColor);
}

// Works on selectedPart and materialIndex as they stand, so it must run before they are moved to
// another part.
void PaintPanel::Revert() {
    wasModified = false;
    newColor = originalColor =
        CarDealer::GetColor(CarDealer::ActiveCarName(), selectedPart, materialIndex, GameStatus().GameMode());
    if (GarageManager* garage = Garage())
        garage->ChangeColor(newColor);
}

void PaintPanel::Buy() {
    const CarName car = CarDealer::ActiveCarName();
    const ColorChangingParts part = selectedPart;
    const int slot = materialIndex;
    const Color color = newColor;
    const GameMode mode = GameStatus().GameMode();
    const int price = currentPrice;
    // The colour is stored only through this callback. If the purchase fails, the pick stays on
    // the car, still unbought and still marked as modified.
    if (!Purchase(Wallet::Coins, price, [&] { CarDealer::BuyColor(car, part, slot, color, mode); }))
        return;
    // From here the bought colour is the one to compare with, so picking it again does not make it
    // buyable.
    originalColor = newColor;
    RefreshUI();
    wasModified = false;
    SoundLoader().AddFxSound(SoundNames::BuyPaint);
    CountForDailyChallenges(&DailyChallanges::changeColorNumber);
    SetBuyable(false);
    FirebaseManager::SendSinkEvent(FirebaseCarUpgradeSinkModel(PartName(part), PartName(part), price));
}

void PaintPanel::AskToDiscard() {
    // Added for one question at a time: OnPopupAnswer removes the handler first, so answers do not
    // pile up on the shared event.
    CustomizeConfirmationPopup::onPopupCloseWithAnswer.Add(this, &PaintPanel::OnPopupAnswer);
    AssetsLoader().Load(EnumName(PopupNames::CustomizeConfirmationPopup), connectedInterface.Get());
}

void PaintPanel::OnPopupAnswer(bool discard) {
    CustomizeConfirmationPopup::onPopupCloseWithAnswer.Remove(this, &PaintPanel::OnPopupAnswer);
    if (discard) {
        // Must be cleared before lastAction runs, or ButtonPressed would find the change still
        // pending and open the popup again.
        wasModified = false;
        if (lastAction)
            lastAction();
        return;
    }
    // The player stays on the old part, so the button that was pressed is deselected and
    // forgotten, and the picker is bound again with the unbought colour.
    if (clickedButton) {
        clickedButton->Deselect();
        clickedButton = {};
    }
    wasModified = true;
    BindPicker(false);
}

void PaintPanel::SetBuyable(bool canBuy) {
    buyable = canBuy;
    // Called directly so that the button follows at once instead of at the end of the frame.
    LateUpdate();
}

void PaintPanel::LateUpdate() {
    // Tested every frame, so the button also follows a change in the player's coins or in the
    // price while the same colour is picked.
    if (buyButton)
        buyButton->interactable = buyable && CanAfford(Wallet::Coins, currentPrice);
}

} // namespace fc
