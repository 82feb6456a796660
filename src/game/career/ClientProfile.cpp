/*
 * Makes up a client's card and takes it away once he is out of sight. Initialize fills the card
 * from the name tables and a weighted draw; after that Update compares this frame's visibility
 * with the last one's, kept in wasSeen, and destroys the component when it turns from seen to
 * unseen. Being with the cab counts as being seen, so the cameras decide just before and after the
 * ride.
 */
#include "game/career/ClientProfile.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/career/GetEnumMember.h"
#include "game/people/GenericMan.h"

#include <array>

namespace fc {
namespace {

// Two of the names keep the blank that follows them on the card.
constexpr const char* kNewYorkFemale[] = {"Eveleen", "Elyse ",  "Bella",   "Alita", "Katrina",  "Phoebe", "Katelynn",
                                          "Yasmin",  "Carlisa", "Bryanna", "Darla", "Carolynn", "Adele",  "Aretha",
                                          "Lily",    "Mary",    "Hilary",  "Sarah", "Sharon",   "Becky"};
constexpr const char* kNewYorkMale[] = {"Andrew ", "Ben",      "Lucas", "Timothy", "Jonathan", "Alexander", "Mark",
                                        "Philip",  "Nicholas", "Peter", "Jason",   "Stephen",  "Christian", "Joel",
                                        "Alan",    "Daniel",   "John",  "Robert",  "Justin",   "Kevin"};
constexpr const char* kMiamiFemale[] = {"Carolynn", "Adele",   "Lily",   "Mary",   "Hilary", "Sarah",  "Sharon",
                                        "Becky",    "Amanda",  "Laura",  "Angela", "Alicia", "Monica", "Alejandra",
                                        "Angelita", "Beatriz", "Carmen", "Clara",  "Felipa"};
constexpr const char* kMiamiMale[] = {"Peter", "Jason",   "Stephen", "Chris", "Joel",   "Alan",   "Daniel",
                                      "John",  "Robert",  "Justin",  "Kevin", "Juan",   "Carlos", "Luis",
                                      "Pablo", "Enrique", "Mike",    "Sam",   "Dennis", "Miquel"};
constexpr const char* kRomeFemale[] = {"Sofia",    "Giulia",     "Aurora",    "Giorgia",  "Chiara",  "Alessia",
                                       "Matilde",  "Vittoria",   "Viola",     "Beatrice", "Nicole",  "Giada",
                                       "Rebecca",  "Elena",      "Mia",       "Camilla",  "Melissa", "Carlotta",
                                       "Caterina", "Margherita", "Alessandra"};
constexpr const char* kRomeMale[] = {"Alessandro", "Lorenzo",  "Leonardo",  "Riccardo", "Davide", "Giuseppe",
                                     "Antonio",    "Marco",    "Giovanni",  "Luca",     "Pietro", "Simone",
                                     "Giacomo",    "Vincenzo", "Salvatore", "Giorgio",  "Luigi",  "Domenico"};

struct ClientName {
    GameCities city;
    std::span<const char* const> names;
};

// Los Angeles shares Miami's names.
constexpr ClientName kFemaleNames[] = {{GameCities::NewYork, kNewYorkFemale},
                                       {GameCities::Miami, kMiamiFemale},
                                       {GameCities::Rome, kRomeFemale},
                                       {GameCities::LosAngeles, kMiamiFemale}};
constexpr ClientName kMaleNames[] = {{GameCities::NewYork, kNewYorkMale},
                                     {GameCities::Miami, kMiamiMale},
                                     {GameCities::Rome, kRomeMale},
                                     {GameCities::LosAngeles, kMiamiMale}};

// Five equal weights, one for each Personality in declared order, so each has a chance of 10 in
// 50. A new personality needs a weight here too, or the draw logs an error and gives Normal.
constexpr std::array kPersonalityWeights{10, 10, 10, 10, 10};

} // namespace

std::span<const char* const> ClientProfile::Names(GameCities city, Gender gender) {
    // Both tables need the same number of rows: with different lengths the conditional would yield
    // a bare pointer, which a range-for cannot walk.
    for (const ClientName& entry : gender == Gender::Female ? kFemaleNames : kMaleNames)
        if (entry.city == city)
            return entry.names;
    // A city without a row gets these names for either gender, so the span handed to the draw
    // isn't empty.
    return kMiamiMale;
}

namespace {

/// From waiting at the kerb to sitting in the car the ride needs his card, whoever looks.
bool WithTheCab(ManState state) {
    // Compares by declared order, so every state between WaitForCab and Sit counts as being with
    // the cab.
    return state >= ManState::WaitForCab && state <= ManState::Sit;
}

} // namespace

void ClientProfile::Update() {
    const GenericMan* man = Owner().GetComponent<GenericMan>();
    const bool seen = (man && WithTheCab(man->CharacterState)) || IsSeen();
    // Just the change from seen to unseen counts. A card that has not yet been seen stays, so a
    // client placed out of view keeps his until a camera finds him.
    if (wasSeen && !seen)
        Destroy(this);
    wasSeen = seen;
}

void ClientProfile::OnDisable() {
    Destroy(this);
}

bool ClientProfile::IsSeen() const {
    // One visible mesh is enough; a body without meshes counts as unseen.
    for (const MeshRenderer* body : Owner().GetComponentsInChildren<MeshRenderer>())
        if (Camera::AnySees(body->WorldBounds(), body->Owner().Layer()))
            return true;
    return false;
}

ClientProfile& ClientProfile::Initialize(Gender gender, SocialStatus socialStatus, GameCities city) {
    card.clientName = Random().Pick(Names(city, gender));
    card.gender = gender;
    card.personality = GetEnumMember::GetMemberUsingPercent<Personality>(kPersonalityWeights);
    card.socialStatus = socialStatus;
    return *this;
}

} // namespace fc
