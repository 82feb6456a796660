/*
 * Holds the flow common to the station popups: paying from the wallet, watching a video instead,
 * and leaving for the garage. A derived popup passes its service as a callback, which Sell runs at
 * once and WatchVideo hands on to the ads. The game is saved both after a sale and when the popup
 * is destroyed.
 */
#include "game/menus/stations/StationPopup.h"
#include "game/core/text/NumberFormat.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/RecordJson.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/input/MyButton.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/menus/stations/StationPrices.h"
#include "game/outreach/AdsManager.h"
#include "game/outreach/FirebaseManager.h"
#include "game/outreach/analytics/SinkModels.h"

namespace fc {
using widgets::SetText;

void StationPopup::Start() {
    GenericPopup::Start();
    OnClick("CloseButton", [this] { CloseButtonPressed(); });
    if (watchVideoButton)
        watchVideoButton->interactable = AdsManager::RewardedVideoAvailable();
}

void StationPopup::OnDestroy() {
    GameStatus().SaveGameStatus(false);
    GenericPopup::OnDestroy();
}

bool StationPopup::Sell(int price, bool inCoins, std::string_view item, const std::function<void()>& service) {
    GameStatusTracker& status = GameStatus();
    // The balance must exceed the price: at a price of 100, a wallet of 100 is refused and one of
    // 101 is left with 1.
    if (!CanAfford(price, inCoins ? status.TotalCoins() : status.TotalMoney()))
        return false;
    // The service and its price land together.
    RecordBatch batch;
    if (inCoins)
        status.SetTotalCoins(status.TotalCoins() - price);
    else
        status.SetTotalMoney(status.TotalMoney() - price);
    // Runs after the price is taken and before the save, so what the service changes in the game
    // status is saved with the new balance.
    service();
    status.SaveGameStatus(true);
    if (const SaveResult result = batch.Commit(); !result)
        Log::Error("{}", result.message);
    FirebaseManager::SendSinkEvent(FirebaseItemSinkModel("gameplay", item, price, inCoins ? "coins" : "money"));
    return true;
}

void StationPopup::WatchVideo(std::function<void()> onComplete) {
    PlaySound(SoundNames::ButtonClick);
    // Switched off before the video is asked for, so a second press cannot ask for another.
    if (watchVideoButton)
        watchVideoButton->interactable = false;
    AdsManager::ShowRewardedVideo(this, std::move(onComplete));
}

bool StationPopup::LeaveForGarage() {
    // Sets the flag and reads its old value in one step: false on the first call, true on later
    // ones, which load nothing.
    if (std::exchange(leaving, true))
        return false;
    DisablePopup();
    AssetsLoader().Load(EnumName(SceneNames::Garage), EnumName(GUIInterfaceNames::TitleScreenInterface),
                        InterfaceLoadingType::UseLoadingScreen);
    return true;
}

void StationPopup::SetPrice(ui::Text* label, int price) {
    SetText(label, FormatNumber(price));
}

} // namespace fc
