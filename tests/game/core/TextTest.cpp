/*
 * Checks the text table, the wording built from it and the marks used in numbers. A table is read
 * from XML, the current language is chosen, and look-ups by key then give the text in upper case,
 * with a name or number put in where the text has "{}". Table and language are shared static
 * state, so a look-up depends on the last ReadXML or StartGame and on the last SetCurrentLanguage.
 * Some tests read small tables of their own, others the shipped one that StartGame brings.
 */
#include "engine/scene/Resources.h"
#include "game/career/SocialStatus.h"
#include "game/catalogue/CarCategoryText.h"
#include "game/core/text/LanguageXMLManager.h"
#include "game/core/text/NumberFormat.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/hud/MessageQueue.h"
#include "support/GameTest.h"

#include <set>

namespace fc {
namespace {

class TextTest : public GameTest {
protected:
    // Leaves the language switched after the look-up, so later calls must choose their own.
    static std::string In(SuportedLanguages language, std::string_view key) {
        TextLoaderManager::SetCurrentLanguage(language);
        return TextLoaderManager::GetText(key);
    }

    // The text is captured by value because the resource is made on request, when the caller's
    // string may be gone. The "XML/" prefix belongs to the resource path only; ReadXML takes the
    // bare name.
    static void ReadTable(const std::string& name, const std::string& xml) {
        Resources::Register<std::string>("XML/" + name, [xml] { return xml; });
        TextLoaderManager::ReadXML(name);
    }
};

TEST_F(TextTest, TheShippedTableHoldsEveryKeyOnceInEveryLanguage) {
    StartGame();
    std::set<std::string> keys;
    for (const XMLColumns& row : LanguageXMLManager::SavedItems()) {
        // insert reports false in second when the key is already there, which is how a duplicate
        // row shows up.
        EXPECT_TRUE(keys.insert(row.stringID).second) << row.stringID << " appears twice";
        for (const LanguageInfo& info : row.languageInfo)
            EXPECT_NE(info.text, "") << row.stringID << " in " << EnumName(info.language);
    }
    // Catches an enumerator that was added to TextIds without a row in the table.
    for (const TextIds id : EnumValues<TextIds>())
        EXPECT_TRUE(keys.contains(EnumName(id))) << EnumName(id);
    // Texts asked for by a name of their own.
    for (const SuportedLanguages language : EnumValues<SuportedLanguages>()) {
        // Chosen first because CarCategoryText and GetText take no language of their own.
        TextLoaderManager::SetCurrentLanguage(language);
        for (const CarCategory category : EnumValues<CarCategory>())
            EXPECT_NE(CarCategoryText(category), "") << EnumName(category) << " in " << EnumName(language);
        // The key is put together from the enumerator's name and "Client", so renaming an
        // enumerator means renaming its row as well.
        for (const SocialStatus status : EnumValues<SocialStatus>())
            EXPECT_NE(TextLoaderManager::GetText(EnumName(status) + "Client"), "") << EnumName(status);
    }
}

TEST_F(TextTest, ALookUpTakesTheFirstRowThatHasTheTextInUpperCase) {
    using enum SuportedLanguages;
    // Both rows answer to "Taxi". EN stops at "cab" in the first, while the empty FR there passes
    // the look-up on to "dépôt" in the second. The odd attribute names check how a language is
    // found in them: "ES:RU" counts as RU, "ITPT" as IT, and lower-case "de" as none, which leaves
    // DE, ES and PT without a text.
    ReadTable("Sample", R"(<?xml version="1.0"?><!-- sample --><Texts>
        <Row StringID="Taxi" EN="cab" FR="" TR="taksi" de="ignored"/>
        <Row ENStringID="Taxi" EN="later" TextFR="dépôt" ES:RU="такси" ITPT="first code"/></Texts>)");
    EXPECT_EQ(In(EN, "Taxi"), "CAB");
    EXPECT_EQ(In(FR, "Taxi"), "DÉPÔT");
    // Turkish turns i into a dotted capital İ, so the upper case depends on the language.
    EXPECT_EQ(In(TR, "Taxi"), "TAKSİ");
    EXPECT_EQ(In(RU, "Taxi"), "ТАКСИ");
    EXPECT_EQ(In(IT, "Taxi"), "FIRST CODE");
    for (const SuportedLanguages absent : {DE, ES, PT})
        EXPECT_EQ(In(absent, "Taxi"), "");
    // Keys are compared with their case, unlike the texts, which come out in capitals.
    EXPECT_EQ(In(EN, "taxi"), "");

    // The root element is never closed. A table that cannot be parsed gives nothing, neither its
    // own complete row nor what the sample held before.
    ReadTable("Broken", R"(<Texts><Row StringID="Taxi" EN="cab"/>)");
    EXPECT_EQ(In(EN, "Taxi"), "");
}

TEST_F(TextTest, AWholeTextTakesItsNameWhereTheLanguagePutsIt) {
    using enum SuportedLanguages;
    ReadTable("Sample", R"(<Texts><Row StringID="Won" EN="won: {}" DE="{} gewonnen" FR="gagné"/></Texts>)");
    const auto won = [](SuportedLanguages language, std::string_view name) {
        TextLoaderManager::SetCurrentLanguage(language);
        return TextLoaderManager::GetText("Won", name);
    };
    // The name goes in after the text is put in upper case, and the result is not searched again,
    // so a "{}" within the name survives.
    EXPECT_EQ(won(EN, "Ann {}"), "WON: Ann {}") << "the name stands as it is, once";
    EXPECT_EQ(won(DE, "Ann"), "Ann GEWONNEN");
    EXPECT_EQ(won(FR, "Ann"), "GAGNÉ") << "a text without a place";
    EXPECT_EQ(won(ES, "Ann"), "");

    StartGame();
    const MessageInfos challenge{MessageInfoType::Challenge, "DRIVE 5 KM"};
    std::set<std::string> worded;
    for (const SuportedLanguages language : EnumValues<SuportedLanguages>()) {
        TextLoaderManager::SetCurrentLanguage(language);
        const std::string text = MessageQueue::TextOf(challenge);
        EXPECT_TRUE(text.find("DRIVE 5 KM") != std::string::npos && text.find("{}") == std::string::npos) << text;
        // Equal wordings would fall together in the set, so its size at the end shows whether any
        // two languages share one.
        worded.insert(text);
    }
    TextLoaderManager::SetCurrentLanguage(EN);
    EXPECT_EQ(MessageQueue::TextOf(challenge), "ACHIEVEMENT: DRIVE 5 KM");
    EXPECT_EQ(worded.size(), EnumValues<SuportedLanguages>().size()) << "each language words it itself";
}

TEST_F(TextTest, EveryWholeTextHasOnePlaceInEveryLanguageAndItsOwnOrder) {
    StartGame();
    // Counts "{}" without overlap by going on two characters after each find. A place at the very
    // end makes the next search start at the text's length, which finds nothing and ends the loop.
    const auto places = [](std::string_view text) {
        int count = 0;
        for (std::size_t at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2))
            ++count;
        return count;
    };
    for (const XMLColumns& row : LanguageXMLManager::SavedItems()) {
        // English sets the measure: a translation must have a place exactly where English has one,
        // or a filling would be lost or a bare "{}" shown.
        const int english = places(row.GetTextFromLanguage(SuportedLanguages::EN));
        EXPECT_LE(english, 1) << row.stringID;
        for (const LanguageInfo& info : row.languageInfo)
            EXPECT_EQ(places(info.text), english) << row.stringID << " in " << EnumName(info.language);
    }

    // English reads as the captions always did; other languages put the number or name where they say it.
    using enum SuportedLanguages;
    struct Case {
        const char* key;
        const char* filling;
        SuportedLanguages language;
        const char* text;
    };
    // Rows with an empty filling are texts without a place. Fillings keep their case, and a
    // translation may put words on either side of the place, as in "3일차", or tie an ending to it,
    // as in "INSTAGRAM'DA".
    for (const Case& each : {
             Case{"DayNumber", "3", EN, "DAY 3"},
             Case{"DayNumber", "3", KR, "3일차"},
             Case{"DayNumber", "12", TR, "12. GÜN"},
             Case{"LevelNumber", "4", EN, "LEVEL 4"},
             Case{"LevelNumber", "4", CN, "4级"},
             Case{"LevelUpMessage", "5", EN, "YOU REACHED LEVEL 5!"},
             Case{"LevelUpMessage", "5", TR, "5. SEVİYEYE ULAŞTIN!"},
             Case{"UnlockCityLevel", "9", EN, "UNLOCKS AT LEVEL 9"},
             Case{"CityUnlocked", "NEW YORK", RU, "ОТКРЫТ ГОРОД NEW YORK"},
             Case{"BodyNumber", "2", EN, "BODY 2"},
             Case{"ClaimDouble", "", EN, "CLAIM 2X"},
             Case{"SubscribeOnPage", "YOUTUBE", EN, "SUBSCRIBE ON YOUTUBE"},
             Case{"SubscribeOnPage", "YOUTUBE", DE, "AUF YOUTUBE ABONNIEREN"},
             Case{"LikeUsOnPage", "FACEBOOK", EN, "LIKE US ON FACEBOOK"},
             Case{"AdShowingIn", "3", EN, "AD STARTS IN 3"},
             Case{"AdShowingIn", "3", KR, "3초 후 광고 시작"},
             Case{"CloudSaveGame", "", EN, "CLOUD SAVE GAME"},
             Case{"SaveGame", "", DE, "SPIELSTAND SPEICHERN"},
             Case{"LoadGame", "", DE, "SPIELSTAND LADEN"},
             Case{"FollowUsOnPage", "INSTAGRAM", TR, "BİZİ INSTAGRAM'DA TAKİP ET"},
             Case{"MadeBy", "", EN, "MADE BY"},
             Case{"VIPClient", "", EN, "VIP CLIENT"},
             Case{"VIPClient", "", FR, "CLIENT VIP"},
             Case{"ClientVIP", "", EN, "CLIENT VIP"},
             Case{"TakeALookAtMoreGames", "Kerbside", EN, "TAKE A LOOK AT MORE GAMES FROM Kerbside"},
             Case{"RateOurGame", "", EN, "RATE OUR GAME!"},
             Case{"VersionNumber", "1.2.11", EN, "VERSION 1.2.11"},
             Case{"VersionNumber", "1.2.11", CN, "版本 1.2.11"},
         }) {
        TextLoaderManager::SetCurrentLanguage(each.language);
        EXPECT_EQ(TextLoaderManager::GetText(each.key, each.filling), each.text)
            << each.key << " in " << EnumName(each.language);
    }
    // The language would otherwise carry over into the next test.
    TextLoaderManager::SetCurrentLanguage(EN);
}

TEST_F(TextTest, ANoticeThatIsATextOfTheTableIsWordedAgainInANewLanguage) {
    StartGame();
    using enum SuportedLanguages;
    TextLoaderManager::SetCurrentLanguage(EN);
    const std::string lowFuel = TextLoaderManager::GetText(TextIds::LowFuel);
    // The key is looked up while the text is still in the current language. With it the notice can
    // be worded again later; the stored text itself stays English.
    const MessageInfos notice{MessageInfoType::FuelWarnings, lowFuel, TextLoaderManager::KeyOf(lowFuel)};
    EXPECT_EQ(notice.key, "LowFuel");
    EXPECT_EQ(TextLoaderManager::KeyOf("LOW FUEL: 3 LITRES"), "") << "a notice put together has no key";
    TextLoaderManager::SetCurrentLanguage(DE);
    EXPECT_EQ(MessageQueue::TextOf(notice), TextLoaderManager::GetText(TextIds::LowFuel));
    // Guards against both languages having the same words, which would let the check above pass
    // without any rewording.
    EXPECT_NE(MessageQueue::TextOf(notice), lowFuel);
    TextLoaderManager::SetCurrentLanguage(EN);
}

TEST_F(TextTest, NumbersTakeTheLanguagesMarks) {
    using enum SuportedLanguages;
    struct Case {
        SuportedLanguages language;
        const char* money;
        const char* distance;
    };
    for (const Case& each : {Case{EN, "-1,234,567", "3.71"}, Case{DE, "-1.234.567", "3,71"},
                             Case{FR, "-1 234 567", "3,71"}, Case{KR, "-1,234,567", "3.71"}}) {
        TextLoaderManager::SetCurrentLanguage(each.language);
        // Seven digits give two groups, so a mark that is set only once would show.
        EXPECT_EQ(FormatNumber(-1234567), each.money) << EnumName(each.language);
        EXPECT_EQ(FormatDecimal(3.7149, 2), each.distance) << EnumName(each.language);
    }
    TextLoaderManager::SetCurrentLanguage(EN);
}

} // namespace

} // namespace fc
