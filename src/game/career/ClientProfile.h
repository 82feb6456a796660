#pragma once

#include "engine/scene/Component.h"
#include "game/career/SocialStatus.h"
#include "game/core/GameEnums.h"

#include <string>

namespace fc {

FC_ENUM(Gender, Male, Female);
/// How a client rides: it changes the fines, the time, the destination and what the card says.
FC_ENUM(Personality, Normal, Hurried, Sensitive, Undecided, VeryHurried);

/// What a client's card says of him.
struct ClientCard {
    std::string clientName;
    Gender gender = Gender::Male;
    SocialStatus socialStatus = SocialStatus::Regular;
    Personality personality = Personality::Normal;
};

/// The card of a person placed as a ride client. The spawner gives him a new one each time it places him. Once the
/// cameras have seen him and lose sight of him again, or he leaves the street, the card goes, and whatever comes after
/// his ride counts as with a Normal client. While he waits for the car or rides in it the card stays.
class ClientProfile : public Component {
public:
    /// A first name of the city for the gender, and a personality drawn evenly.
    ClientProfile& Initialize(Gender gender, SocialStatus socialStatus, GameCities city);

    /// The city's first names for a gender, in the order of the table.
    static std::span<const char* const> Names(GameCities city, Gender gender);

    void Update() override;
    void OnDisable() override;

    ClientCard card;

private:
    bool IsSeen() const;

    bool wasSeen = false;
};

} // namespace fc
