/*
 * Wires the about box's close and link buttons when it is built, and fills its coloured and
 * translated texts when it starts.
 */
#include "game/menus/AboutPopup.h"

#include "engine/ui/widgets/Text.h"
#include "game/core/GameManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/outreach/ExternalLinks.h"

namespace fc {
using widgets::SetText;
namespace {

constexpr Color kWhiteRun = Color::Hex(0xFFFFFF);
constexpr Color kRedRun{0.90588236f, 0.18039216f, 0.09803922f, 1};
constexpr Color kGreyRun{0.8235294f, 0.85882354f, 0.8901961f, 1};

} // namespace

AboutPopup::AboutPopup() {
    OnClick("CloseButton", [this] { ClosePopup(); });
    // Each handler keeps the function and not its result, so the address is asked for at the tap
    // and not when the popup is built.
    const auto link = [](std::string (*url)()) { return [url] { ExternalLinks::Open(url()); }; };
    OnClick("WebsiteButton", link(ExternalLinks::WebsiteURL));
    OnClick("FacebookButton", link(ExternalLinks::FacebookPageURL));
    OnClick("InstagramButton", link(ExternalLinks::InstagramPageURL));
    OnClick("YoutubeButton", link(ExternalLinks::YoutubePageURL));
    OnClick("PrivacyPolicyButton", link(ExternalLinks::PrivacyPolicyURL));
}

void AboutPopup::Start() {
    GenericPopup::Start();
    using GeneralFunctions::ColoredText;
    SetText(youtubeText, ColoredText("YOU", kWhiteRun) + ColoredText("TUBE", kRedRun));
    SetText(privacyPolicyText, TextLoaderManager::GetText(TextIds::PrivacyPolicy));
    SetText(versionText, TextLoaderManager::GetText("VersionNumber", GameManager::gameVersion));
    if (studioNameText) {
        // Eight letters split into four red and four grey; with an odd length the extra letter
        // would go to the grey half.
        const std::size_t half = kStudioName.size() / 2;
        studioNameText->text =
            ColoredText(kStudioName.substr(0, half), kRedRun) + ColoredText(kStudioName.substr(half), kGreyRun);
    }
}

} // namespace fc
