#pragma once

#include "engine/ui/Sprite.h"
#include "game/career/ClientProfile.h"
#include "game/core/screens/GenericPopup.h"

namespace fc {

namespace ui {
class Image;
class Text;
} // namespace ui

/// The texts and pictures of one layout of the client card.
struct ClientInfo {
    Ref<ui::Text> socialStatusText, clientNameText, statusText, personalityText, guidelinesText, descriptionText;
    Ref<ui::Image> personalityImage, genderImage;
};

struct ClientPersonalityImage {
    Personality personality;
    SocialStatus socialStatus;
    ui::Sprite sprite;
};

struct ClientGenderImage {
    Gender gender;
    SocialStatus socialStatus;
    ui::Sprite sprite;
};

/// The card of the client who has just sat down: who he is and how he wants to be driven. The ride's clock starts
/// when it closes.
class ClientProfilePopup final : public GenericPopup {
public:
    ClientProfilePopup();
    void Start() override;

    /// What the personality asks of the driver; a Sensitive client names his speed limit in the player's unit.
    static std::string GetDescription(Personality personality);
    const ui::Sprite* GetPersonalityImage(Personality personality, SocialStatus socialStatus) const;
    const ui::Sprite* GetGenderImage(Gender gender, SocialStatus socialStatus) const;
    /// Shows that card in the layout of its client's status.
    void Fill(const ClientCard& card);

    Ref<GameObject> regularPopupObject, vipPopupObject;
    ClientInfo regularClientInfo, vipClientInfo;
    std::vector<ClientPersonalityImage> clientPersonalityImage;
    std::vector<ClientGenderImage> clientGenderImage;
};

/// A VIP client will not ride in a car of this class.
class RejectCarPopup final : public GenericPopup {
public:
    RejectCarPopup();
    void Start() override;

    Ref<ui::Text> title, mainText, descriptionText;

private:
    bool leaving = false;
};

/// Says that the player cannot afford something; any button closes it.
class NotEnoughMoneyPopup final : public GenericPopup {
public:
    NotEnoughMoneyPopup();
};

} // namespace fc
