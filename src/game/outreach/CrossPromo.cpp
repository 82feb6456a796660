/*
 * Fetches a short text that names a game, its link and its picture, then the picture itself, and
 * keeps the result on disk and in the preferences. The control runs from `Initialize` through
 * `OnText` to `OnPicture`, each step started by the answer to the one before. `ready` says that
 * this run's download is over, while the stored values decide whether there is something to show.
 * The popup is thus drawn from storage and can show a promotion from an earlier run.
 */
#include "game/outreach/CrossPromo.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "services/Services.h"

namespace fc {
namespace {

using services::WebResponse;

constexpr char kGameNameKey[] = "GameName";
constexpr char kGameUrlKey[] = "GameUrl";
constexpr char kShowingsKey[] = "GameExtries";
constexpr int kMaxShowings = 5;

constexpr std::size_t kMaxTextBytes = 4 * 1024;
constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;
constexpr int kMaxPictureSidePixels = 2048;

std::string PicturePath() {
    return Paths::Persistent("PromoImage.png");
}

/// Gives what went wrong, or an empty text. The previous picture stays whole until the new one is.
std::string StorePicture(const WebResponse& response) {
    if (!response.Ok())
        return response.error;
    const std::optional<Bitmap> picture = Bitmap::Decode(response.body, kMaxPictureSidePixels);
    if (!picture)
        return "The answer is not a picture of a usable size";

    // Encoded anew whatever format came in, because `GetImage` reads the stored file as PNG.
    const std::string png = picture->EncodePng();
    const std::string freshPath = PicturePath() + ".new";
    std::error_code error = Disk::Real().Write(freshPath, png);
    if (!error)
        error = Disk::Real().Rename(freshPath, PicturePath());
    if (error)
        return error.message();
    Log::Info("{}Kb was saved as: {}", png.size() / 1024, PicturePath());
    return {};
}

} // namespace

void CrossPromo::Initialize() {
    const std::string& url = services::Get().config.promoUrl;
    // The exchange stands first, so the call counts as made even when no address is set.
    if (!std::exchange(initialized, true) && !url.empty())
        services::Get().web->Get(url, kMaxTextBytes,
                                 WhileAlive(this, [this](const WebResponse& text) { OnText(text); }));
}

void CrossPromo::OnText(const WebResponse& response) {
    if (!response.Ok()) {
        Log::Info("Could not read cross promo file {}", response.error);
        // A failed download still ends the wait: a promotion stored by an earlier run may be
        // shown. `OnPicture` does the same when the picture cannot be stored.
        ready = true;
        return;
    }
    const std::vector<std::string_view> fields = Split(response.body, ',');
    // The order is name, game link, picture link, and further fields are ignored. With fewer than
    // three, `ready` stays false and this run shows nothing. The links are trimmed but the name is
    // not, so a space added to it makes `GameChanged` see another game.
    if (fields.size() < 3)
        return;

    const Promotion promotion{std::string(fields[0]), std::string(Trim(fields[1]))};
    const std::string imageUrl(Trim(fields[2]));
    if (!services::IsWebLink(promotion.gameUrl) || !services::IsWebLink(imageUrl)) {
        Log::Warning("The promotion is ignored: its links must be http or https");
        return;
    }
    services::Get().web->Get(
        imageUrl, kMaxPictureBytes,
        WhileAlive(this, [this, promotion](const WebResponse& picture) { OnPicture(promotion, picture); }));
}

void CrossPromo::OnPicture(const Promotion& promotion, const WebResponse& response) {
    ready = true;
    if (const std::string error = StorePicture(response); !error.empty()) {
        Log::Info("Error loading promo image {}", error);
        return;
    }
    // Only now, so that one game's link never goes with another's picture.
    if (GameChanged(promotion.gameName)) {
        // A promotion of the same game keeps its stored link and count: after 3 showings it has 2
        // left, while a new name starts again from 0.
        Preferences::SetString(kGameUrlKey, promotion.gameUrl);
        Preferences::SetInt(kShowingsKey, 0);
        Preferences::SetString(kGameNameKey, promotion.gameName);
    }
}

bool CrossPromo::IsReadyToShow() const {
    // Counts 0 to 4 pass, so the fifth showing starts at 4 and leaves 5, which ends them.
    return ready && GetNumberOfGameEntries() < kMaxShowings && Preferences::Has(kGameNameKey) &&
           Preferences::Has(kGameUrlKey) && Disk::Exists(PicturePath());
}

void CrossPromo::ShowCrossPromoPopup(GenericInterfaceController* parent) {
    GameManager::Instance()->AssetsLoader().Load(EnumName(PopupNames::CrossPromoPopup), parent);
    // `Initialize` starts no second download, so nothing sets this again in the same run.
    ready = false;
    Preferences::SetInt(kShowingsKey, GetNumberOfGameEntries() + 1);
}

ui::Sprite CrossPromo::GetImage() const {
    std::optional<Bitmap> picture = Bitmap::ReadPng(PicturePath());
    if (!picture)
        return {};
    return std::make_shared<Texture>(std::move(*picture), TextureOptions{.repeat = false, .mipmaps = false});
}

std::string CrossPromo::GetUrl() const {
    return Preferences::GetString(kGameUrlKey);
}

void CrossPromo::CrossPromoClicked() {
    // A click uses up the remaining showings at once; only a change of game sets the count back.
    Preferences::SetInt(kShowingsKey, kMaxShowings);
}

int CrossPromo::GetNumberOfGameEntries() const {
    return Preferences::GetInt(kShowingsKey);
}

bool CrossPromo::GameChanged(std::string_view newName) const {
    return !Preferences::Has(kGameNameKey) || Preferences::GetString(kGameNameKey) != newName;
}

} // namespace fc
