/*
 * Fills three ride popups: the client's profile, the notice that a car was rejected, and the one
 * about missing money. The profile takes the current client's card from the mission manager,
 * chooses the VIP or the regular layout, and looks up texts by personality and pictures by
 * personality or gender together with social status. The rejection popup can also leave for the
 * garage. Each popup wires its buttons in its constructor, and the first two set their texts in
 * Start.
 */
#include "game/menus/ClientProfilePopup.h"

#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/career/MissionManager.h"
#include "game/city/level/LevelManager.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/util/GeneralFunctions.h"
#include "game/core/widgets/WidgetSetters.h"
#include "game/outreach/AdsManager.h"

#include <fmt/format.h>

namespace fc {
namespace {

using widgets::SetText;

/// A Sensitive client minds speeds above this.
constexpr float kSensitiveLimitKmh = 80;

std::string Text(TextIds id) {
    return TextLoaderManager::GetText(id);
}

std::string Text(std::string_view id) {
    return TextLoaderManager::GetText(id);
}

} // namespace

ClientProfilePopup::ClientProfilePopup() {
    // Two buttons of different names close the popup in the same way.
    for (const char* name : {"CloseButton", "ClosePopup"})
        OnClick(name, [this] { ClosePopup(); });
}

void ClientProfilePopup::Start() {
    GenericPopup::Start();
    const MissionManager* rides = MissionManager::Instance();
    // Without a mission manager or a current client the popup shows a default card instead of
    // failing.
    Fill(rides ? rides->GetClientProfile().value_or(ClientCard{}) : ClientCard{});
}

void ClientProfilePopup::Fill(const ClientCard& card) {
    const bool vip = card.socialStatus == SocialStatus::VIP;
    const ClientInfo& info = vip ? vipClientInfo : regularClientInfo;
    // The text key is built from the enum's name, so VIP looks up "VIPClient"; a new status needs
    // a text of that form.
    SetText(info.socialStatusText, Text(EnumName(card.socialStatus) + "Client"));
    SetText(info.clientNameText, card.clientName);
    SetText(info.statusText, Text(TextIds::Status));
    SetText(info.personalityText, Text(EnumName(card.personality)));
    SetText(info.guidelinesText, Text(TextIds::Guidelines));
    SetText(info.descriptionText, GetDescription(card.personality));
    // With no matching picture the image keeps the one it has.
    if (const ui::Sprite* picture = GetPersonalityImage(card.personality, card.socialStatus);
        picture && info.personalityImage)
        info.personalityImage->sprite = *picture;
    if (const ui::Sprite* picture = GetGenderImage(card.gender, card.socialStatus); picture && info.genderImage)
        info.genderImage->sprite = *picture;
    // Both layouts are switched on every fill, so that the one not chosen is hidden.
    if (regularPopupObject)
        regularPopupObject->SetActive(!vip);
    if (vipPopupObject)
        vipPopupObject->SetActive(vip);
}

std::string ClientProfilePopup::GetDescription(Personality personality) {
    switch (personality) {
        case Personality::Normal: return Text(TextIds::PersonalityNormalDescription);
        case Personality::Hurried: return Text(TextIds::PersonalityHurriedDescription);
        case Personality::Sensitive:
            // The limit and its unit both come from GeneralFunctions, so the number and the unit
            // shown belong together. They are set into the first sentence, and the second follows
            // on a new line.
            return TextLoaderManager::GetText(TextIds::PersonalitySensitiveDescription1,
                                              fmt::format("{} {}", GeneralFunctions::GetSpeed(kSensitiveLimitKmh),
                                                          GeneralFunctions::GetSpeedUnit())) +
                   "\n" + Text(TextIds::PersonalitySensitiveDescription2);
        case Personality::Undecided: return Text(TextIds::PersonalityUndecidedDescription);
        case Personality::VeryHurried: return Text(TextIds::PersonalityVeryHurriedDescription);
    }
    // Reached only by a value outside the listed personalities, which gets an empty description.
    return {};
}

const ui::Sprite* ClientProfilePopup::GetPersonalityImage(Personality personality, SocialStatus socialStatus) const {
    // Goes by reference because the address of the entry's sprite is returned; a copy would be
    // gone by then. The first match wins, and the pointer is good only as long as the list is
    // unchanged.
    for (const ClientPersonalityImage& entry : clientPersonalityImage)
        if (entry.personality == personality && entry.socialStatus == socialStatus)
            return &entry.sprite;
    return nullptr;
}

// Works like GetPersonalityImage, with null when no entry fits both the gender and the status.
const ui::Sprite* ClientProfilePopup::GetGenderImage(Gender gender, SocialStatus socialStatus) const {
    for (const ClientGenderImage& entry : clientGenderImage)
        if (entry.gender == gender && entry.socialStatus == socialStatus)
            return &entry.sprite;
    return nullptr;
}

RejectCarPopup::RejectCarPopup() {
    for (const char* name : {"CloseButton", "ClosePopup"})
        OnClick(name, [this] { ClosePopup(); });
    OnClick("GarageButton", [this] {
        // A second tap while the loading screen comes up must not load the garage twice.
        if (std::exchange(leaving, true))
            return;
        // The banner and the level's special sounds are dealt with before the load begins, while
        // the level can still be reached. Without a level there are no sounds to pause.
        AdsManager::HideBanner();
        if (LevelManager* level = LevelManager::Instance())
            level->PauseSpecialSounds();
        AssetsLoader().Load(EnumName(SceneNames::Garage), EnumName(GUIInterfaceNames::GarageInterface),
                            InterfaceLoadingType::UseLoadingScreen);
    });
}

void RejectCarPopup::Start() {
    GenericPopup::Start();
    SetText(title, Text(TextIds::CarRejectTitle));
    SetText(mainText, Text(TextIds::CarRejectMain));
    // The class names are fixed text added after the translated sentence, with a leading space to
    // part them.
    SetText(descriptionText, Text(TextIds::CarRejectDescription) + " Performance, Luxury, Supercar, Hypercar");
}

// All three buttons only close the popup; nothing is bought or changed here.
NotEnoughMoneyPopup::NotEnoughMoneyPopup() {
    for (const char* name : {"CloseButton", "ClosePopup", "OkButton"})
        OnClick(name, [this] { ClosePopup(); });
}

} // namespace fc
