/*
 * Feeds the game promotions from a local web server and checks what it stores, offers and refuses.
 * StartWith serves a text, restarts the game and waits for the expected log line, so the checks
 * after it see a finished download. What one start has stored is still there at the next, and the
 * tests build on that.
 */
#include "game/outreach/CrossPromo.h"

#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "game/outreach/OutreachTest.h"

namespace fc {
namespace {

constexpr char kStored[] = "Kb was saved as";

class CrossPromoTest : public OutreachTest {
protected:
    void SetUp() override {
        Configure({{"promo_url", server.Url("/promo.txt")}});
        server.Serve("/small.png", Bitmap(8, 4, kWhite).EncodePng());
    }
    void StartWith(const std::string& text, std::string_view outcome) {
        server.Serve("/promo.txt", text);
        RestartGame();
        AwaitLog(outcome);
    }
    // The space before the second comma and the line end belong to the case: GetUrl must return
    // the address without that space.
    std::string Promotion(const std::string& game, const std::string& picture) const {
        return game + ", https://example.org/" + game + " ," + server.Url(picture) + "\r\n";
    }
    static CrossPromo& Promo() { return *CrossPromo::Instance(); }
};

TEST_F(CrossPromoTest, AGameIsOfferedUntilItsFifthShowingOrATap) {
    StartWith(Promotion("Hauler", "/small.png"), kStored);
    EXPECT_EQ(Promo().GetUrl(), "https://example.org/Hauler");
    EXPECT_EQ(Promo().GetImage().picture->Width(), 8);
    Preferences::SetInt("GameExtries", 4);
    EXPECT_TRUE(Promo().IsReadyToShow());

    Promo().CrossPromoClicked();
    StartWith(Promotion("Hauler", "/small.png"), kStored);
    EXPECT_FALSE(Promo().IsReadyToShow());
    // A tap is remembered across a restart, but for the tapped game alone, so a different one is
    // offered afresh.
    StartWith(Promotion("Patrol", "/small.png"), kStored);
    EXPECT_TRUE(Promo().IsReadyToShow());
}

TEST_F(CrossPromoTest, ABadPromotionLeavesTheStoredOneWhole) {
    StartWith(Promotion("Hauler", "/small.png"), kStored);
    server.Serve("/text.png", "Not a picture");
    server.Serve("/wide.png", Bitmap(5000, 1, kWhite).EncodePng());
    // The first three fail at the picture: it is missing, is no image, or is 5000 pixels wide. The
    // next two carry an address that is not http, once for the picture and once for the game.
    const std::pair<std::string, std::string> cases[] = {
        {Promotion("Patrol", "/missing.png"), "Error loading promo image"},
        {Promotion("Patrol", "/text.png"), "Error loading promo image"},
        {Promotion("Patrol", "/wide.png"), "Error loading promo image"},
        {"Patrol,https://example.org,file://" + Paths::Persistent("PromoImage.png"), "must be http"},
        {"Patrol,--help," + server.Url("/small.png"), "must be http"},
        {std::string(10'000, 'x'), "Could not read cross promo file"},
    };
    for (const auto& [text, outcome] : cases) {
        StartWith(text, outcome);
        // A new address beside the old picture would be a half-replaced promotion, so both are
        // checked after each failure.
        EXPECT_EQ(Promo().GetUrl(), "https://example.org/Hauler");
        EXPECT_EQ(Promo().GetImage().picture->Width(), 8);
    }
    // With the host out of reach, what an earlier run stored is still offered.
    EXPECT_TRUE(Promo().IsReadyToShow());
}

} // namespace
} // namespace fc
