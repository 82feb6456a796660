/*
 * Builds the About popup from kit widgets and hands its AboutPopup component the labels it works
 * with. The parts go into the body from top to bottom: logo, studio and version, links, privacy
 * button. Links are read while building, so a link without an address gets no button in that
 * popup.
 */
#include "content/screens/menus/AboutScreen.h"

#include "content/screens/kit/Kit.h"
#include "game/menus/AboutPopup.h"
#include "game/outreach/ExternalLinks.h"

namespace fc::content {

using namespace kit;

namespace {

struct Page {
    const char* button;
    const char* icon;
    // A function rather than a string, so that the address is looked up at each build.
    std::string (*url)();
};

/// Each shows once a link to it is set.
constexpr Page kPages[] = {
    {"WebsiteButton", "web", ExternalLinks::WebsiteURL},
    {"FacebookButton", "facebook", ExternalLinks::FacebookPageURL},
    {"InstagramButton", "instagram", ExternalLinks::InstagramPageURL},
    {"YoutubeButton", "play-circle", ExternalLinks::YoutubePageURL},
};

} // namespace

void BuildAboutPopup(GameObject& root) {
    auto& popup = root.AddComponent<AboutPopup>();
    const auto [window, title, body] = Popup(root, "", {.width = 980, .icon = "information-outline"});
    title.Get<ui::Text>().text = "FARE CREST";
    Logo(body, 560);
    const Node studio = Column(Well(body, "Studio"), kGapTiny).Align(kCenter);
    Label(studio, TextKey{"MadeBy"}, kNote);
    // The node turns into a reference to the component type of the field, through Node's
    // conversion.
    popup.studioNameText = Label(studio, "", kTitle).Named("StudioName");
    popup.versionText = Label(studio, "", kNote).Named("Version");

    const Node links = Row(body, kGap).Named("Links");
    for (const Page& page : kPages) {
        if (page.url().empty())
            continue;
        const Node button = IconButton(links, page.button, page.icon).Radius(ui::kRound);
        // Compares the characters; comparing the bare pointers would not. Without this link
        // youtubeText stays unassigned. The inset of -34 points outwards, so the label hangs below
        // the button.
        if (std::string_view(page.button) == "YoutubeButton")
            popup.youtubeText = Label(button, "", kNote).Named("YoutubeText").At(kBottom, {0, -34});
    }
    if (!ExternalLinks::PrivacyPolicyURL().empty()) {
        const Node privacy = Button(body, "PrivacyPolicyButton", TextIds::PrivacyPolicy, Style::Secondary);
        // The button must contain an object of this name, as Find treats its absence as a fault.
        popup.privacyPolicyText = privacy.Find("Caption");
    }
}

} // namespace fc::content
