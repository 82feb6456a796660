#include "play/WalkTest.h"

#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/text/Unicode.h"
#include "game/core/GameManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/text/LanguageXMLManager.h"
#include "game/core/text/TextLoaderManager.h"

#include "support/Snapshot.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace fc {
namespace {

/// The words of three letters or more, in Latin letters, of an upper-case text.
std::set<std::string> LatinWords(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    bool inTag = false; // Rich text's colour tags are no words.
    for (const char letter : std::string(text) + ' ') {
        if (letter == '<' || letter == '>' || inTag) {
            inTag = letter != '>';
            continue;
        }
        if (letter >= 'A' && letter <= 'Z') {
            word += letter;
            continue;
        }
        if (word.size() >= 3)
            words.insert(word);
        word.clear();
    }
    return words;
}

/// The words of the English texts that the current language puts otherwise and never uses itself, as the table has
/// them: one on screen is a text that was never looked up.
std::set<std::string> EnglishOnlyWords() {
    const SuportedLanguages language = TextLoaderManager::GetCurrentLanguage();
    const char* const locale = TextLoaderManager::CurrentLocale();
    std::set<std::string> english, own;
    for (const XMLColumns& row : LanguageXMLManager::SavedItems()) {
        const std::string text = ui::ToUpper(row.GetTextFromLanguage(language), locale);
        const std::string inEnglish = ui::ToUpper(row.GetTextFromLanguage(SuportedLanguages::EN));
        own.merge(LatinWords(text));
        if (inEnglish != text)
            english.merge(LatinWords(inEnglish));
    }
    std::erase_if(english, [&own](const std::string& word) { return own.contains(word); });
    return english;
}

} // namespace

void WalkTest::StartAt(const WindowShape& startShape) {
    settings.width = startShape.width;
    settings.height = startShape.height;
    Restart();
    shape = &startShape;
}

void WalkTest::TearDown() {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(test, '/', '-');
    for (const auto& [name, sheet] : sheets)
        KeepPicture(ContactSheet(sheet.pictures, 5, sheet.captions), fmt::format("WalkSheet-{}-{}", test, name));
}

void WalkTest::StartInEveryShape() {
    settings.width = std::ranges::max(kWindowShapes, {}, &WindowShape::width).width;
    settings.height = std::ranges::max(kWindowShapes, {}, &WindowShape::height).height;
    Restart();
    shape = &kWindowShapes[0];
    Screen::SetSize(shape->width, shape->height);
}

void WalkTest::ExpectReadableInEveryShape(const std::string& where) {
    const WindowShape* const was = shape;
    for (const WindowShape& each : kWindowShapes) {
        shape = &each;
        Screen::SetSize(each.width, each.height);
        ExpectReadable(where);
    }
    shape = was;
    Screen::SetSize(shape->width, shape->height);
}

void WalkTest::UsePrivateRoomServer() {
    roomServer = std::make_unique<Process>(std::vector<std::string>{Paths::Program("farecrest-server"), "--port", "0"});
    const std::string listening = roomServer->ReadLine();
    ASSERT_TRUE(listening.starts_with("Listening on ")) << listening;
    settings.roomServer = listening.substr(listening.find("127.0.0.1"));
}

void WalkTest::AwaitOnline(std::string_view widget, double wallSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!Try(fmt::format("wait {} 1", widget)))
        if (std::chrono::steady_clock::now() > end)
            Do(fmt::format("wait {} 1", widget));
}

bool WalkTest::Shows(std::string_view widget) {
    const Json widgets = Widgets();
    return std::ranges::any_of(widgets, [&](const Json& each) { return each["name"] == widget; });
}

void WalkTest::ExpectReadable(const std::string& where) {
    static const char* const folder = std::getenv("FARECREST_PICTURES");
    if (folder && (language == "EN" || language == "DE" || language == "RU" || language == "KR")) {
        // The window may be larger than the shape, which is drawn into its corner.
        driver->session.Draw();
        const Bitmap picture = ScreenCapture::ReadWindow(shape->width, shape->height);
        KeepPicture(picture, fmt::format("Walk-{}-{}-{}", where, language, shape->name));
        Sheet& sheet = sheets[fmt::format("{}-{}", language, shape->name)];
        sheet.pictures.push_back(picture.Resized(shape->width / 3, shape->height / 3));
        sheet.captions.push_back(where);
    }
    const std::string context = where + " in " + language + " at " + shape->name;
    const std::set<std::string> englishOnly = expectOwnLanguage ? EnglishOnlyWords() : std::set<std::string>{};
    for (const Json& widget : Widgets()) {
        const std::string about =
            fmt::format("{} '{}' on {}", widget["name"].get<std::string>(), widget["text"].get<std::string>(), context);
        EXPECT_FALSE(widget["clipped"]) << about << " is clipped";
        EXPECT_FALSE(widget["missing_glyphs"]) << about << " lacks letters";
        EXPECT_EQ(widget["text"].get<std::string>().find("{}"), std::string::npos)
            << about << " is a whole text shown without its number or name";
        if (!asTheyStand.contains(widget["name"].get<std::string>())) {
            for (const std::string& word : LatinWords(widget["text"].get<std::string>()))
                EXPECT_FALSE(englishOnly.contains(word)) << about << " is in English";
        }
        if (!widget["pressable"] || scrolled.contains(widget["name"].get<std::string>()))
            continue;
        const Json& rect = widget["rect"];
        EXPECT_TRUE(rect[0] >= 0 && rect[1] >= 0 && rect[0].get<int>() + rect[2].get<int>() <= shape->width &&
                    rect[1].get<int>() + rect[3].get<int>() <= shape->height)
            << about << " lies outside the window";
    }
    ++checked;
}

bool WalkTest::IsOpen(std::string_view name) {
    const Json state = State();
    return state["screen"] == name || std::ranges::find(state["popups"], Json(name)) != state["popups"].end();
}

void WalkTest::ExpectOpen(std::string_view name) {
    EXPECT_TRUE(IsOpen(name)) << name << " in " << language << " at " << shape->name << ": " << State().dump();
}

void WalkTest::ExpectClosed(std::string_view name) {
    EXPECT_FALSE(IsOpen(name)) << name << " in " << language << " at " << shape->name << ": " << State().dump();
}

void WalkTest::SetLanguage(SuportedLanguages chosen) {
    GameManager::Instance()->SettingsManager().SetLanguage(chosen);
    language = EnumName(chosen);
}

} // namespace fc
