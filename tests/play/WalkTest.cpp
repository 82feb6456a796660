/*
 * Checks what the running game shows: it asks for the widgets on screen as JSON and tests their
 * texts, their places and how they overlap. A start method restarts the game and sets `shape`,
 * which the checks dereference, so one of them must come first. ExpectReadable then combines the
 * helpers above it: the overlap search over pairs of widgets, and the word search against the text
 * table. Where pictures are asked for, it also gathers them into `sheets`, which TearDown writes
 * out as contact sheets.
 */
#include "play/WalkTest.h"

#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/text/Unicode.h"
#include "game/core/GameManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/text/LanguageXMLManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/menus/SelectCityInterface.h"

#include "support/Snapshot.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace fc {
namespace {

/// The words of three letters or more, in Latin letters, of an upper-case text.
std::set<std::string> LatinWords(std::string_view text) {
    // Runs of capitals A to Z are gathered byte by byte, and any other byte ends the run. So
    // "MÜNCHEN" gives just "NCHEN": the two bytes of Ü split it, and the single M is too short to
    // keep.
    std::set<std::string> words;
    std::string word;
    bool inTag = false; // Rich text's colour tags are no words.
    // The added space ends the last word; without it a word at the very end of the text would be
    // lost.
    for (const char letter : std::string(text) + ' ') {
        // A tag is skipped without ending the word, so "TA<B>XI" still counts as TAXI.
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
    // A row may put "PLAY NOW" in other words while another row keeps "PLAY" in this language too.
    // PLAY then stands in both sets and is dropped, and NOW is left as a sign of untranslated
    // text.
    std::set<std::string> english, own;
    for (const XMLColumns& row : LanguageXMLManager::SavedItems()) {
        const std::string text = ui::ToUpper(row.GetTextFromLanguage(language), locale);
        const std::string inEnglish = ui::ToUpper(row.GetTextFromLanguage(SuportedLanguages::EN));
        own.merge(LatinWords(text));
        if (inEnglish != text)
            english.merge(LatinWords(inEnglish));
    }
    // The cities go by their own names in every language.
    for (const GameCities city : EnumValues<GameCities>())
        own.merge(LatinWords(SelectCityInterface::DisplayName(city)));
    // This must wait until the rows and the cities are all read, since a later one may still claim
    // a word that an earlier one gave to `english`.
    std::erase_if(english, [&own](const std::string& word) { return own.contains(word); });
    return english;
}

std::string Describe(const Json& widget) {
    return fmt::format("{} '{}' {}", widget["name"].get<std::string>(), widget["text"].get<std::string>(),
                       widget["rect"].dump());
}

/// Whether the widget at `inner` lies inside the one at `outer` in the tree, as a tile's badge lies in the tile.
bool Holds(const Json& widgets, std::size_t outer, std::size_t inner) {
    // Climbs from holder to holder until a negative index marks the top. The climb begins at the
    // holder of `inner`, so a widget does not hold itself.
    for (int at = widgets[inner]["holder"].get<int>(); at >= 0; at = widgets[at]["holder"].get<int>())
        if (static_cast<std::size_t>(at) == outer)
            return true;
    return false;
}

/// Controls that others stand on by design, and which ones (empty: all): the drag surface that turns the camera under
/// a screen, the minimap under its zoom buttons, the city map under its close button.
const std::multimap<std::string_view, std::string_view> kGrounds = {
    {"MoveCameraButton", ""}, {"MapBG", "ZoomIn"}, {"MapBG", "ZoomOut"}, {"ScrollView", "CloseButton"}};

// The question has a direction, ground below and widget on top, so the caller asks it both ways
// round. One ground can have several entries, as MapBG does, hence the range instead of a single
// find.
bool StandsOn(const Json& widget, const Json& ground) {
    const auto [from, to] = kGrounds.equal_range(ground["name"].get<std::string>());
    return std::any_of(from, to,
                       [&](const auto& each) { return each.second.empty() || widget["name"] == each.second; });
}

/// Pairs of pressable widgets whose rectangles share more than a pixel's edge, where neither holds the other: one
/// takes presses meant for the other, or covers its picture.
std::vector<std::pair<std::size_t, std::size_t>> OverlappingPressables(const Json& widgets) {
    constexpr int kSharedEdgePixels = 1;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    // `second` starts past `first`, so a pair is reported once and a widget is not compared with
    // itself.
    for (std::size_t first = 0; first < widgets.size(); ++first)
        for (std::size_t second = first + 1; second < widgets.size(); ++second) {
            if (!widgets[first]["pressable"] || !widgets[second]["pressable"] || Holds(widgets, first, second) ||
                Holds(widgets, second, first) || StandsOn(widgets[first], widgets[second]) ||
                StandsOn(widgets[second], widgets[first]))
                continue;
            const Json& a = widgets[first]["rect"];
            const Json& b = widgets[second]["rect"];
            // Rectangles are x, y, width, height. The shared width is the nearer right edge less
            // the farther left edge: x 0 with width 100 against x 98 with width 50 gives 100 - 98
            // = 2, which is over the limit, while x 99 gives 1 and passes. Rectangles that lie
            // apart give a negative number.
            const int across = std::min(a[0].get<int>() + a[2].get<int>(), b[0].get<int>() + b[2].get<int>()) -
                               std::max(a[0].get<int>(), b[0].get<int>());
            const int down = std::min(a[1].get<int>() + a[3].get<int>(), b[1].get<int>() + b[3].get<int>()) -
                             std::max(a[1].get<int>(), b[1].get<int>());
            // Both directions must overlap, or two buttons in the same row but far apart would
            // count.
            if (across > kSharedEdgePixels && down > kSharedEdgePixels)
                pairs.emplace_back(first, second);
        }
    return pairs;
}

} // namespace

// The size goes into the settings before Restart, which starts the game with them. The address of
// `startShape` is kept, so it must live as long as the checks that follow.
void WalkTest::StartAt(const WindowShape& startShape) {
    settings.width = startShape.width;
    settings.height = startShape.height;
    Restart();
    shape = &startShape;
}

void WalkTest::TearDown() {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // The name of a parameterised test contains slashes, which would be taken for folders in a
    // file name.
    std::ranges::replace(test, '/', '-');
    for (const auto& [name, sheet] : sheets)
        KeepPicture(ContactSheet(sheet.pictures, 5, sheet.captions), fmt::format("WalkSheet-{}-{}", test, name));
}

// The greatest width and the greatest height are sought apart and may come from two shapes:
// 1600x900 and 900x1600 would ask for a window of 1600x1600. Drawing then starts in the first
// shape.
void WalkTest::StartInEveryShape() {
    settings.width = std::ranges::max(kWindowShapes, {}, &WindowShape::width).width;
    settings.height = std::ranges::max(kWindowShapes, {}, &WindowShape::height).height;
    Restart();
    shape = &kWindowShapes[0];
    Screen::SetSize(shape->width, shape->height);
}

void WalkTest::ExpectReadableInEveryShape(const std::string& where) {
    // Needs a start method to have run: the old shape is put back at the end and its size is read
    // there.
    const WindowShape* const was = shape;
    for (const WindowShape& each : kWindowShapes) {
        // `shape` and the screen size must change together, since ExpectReadable measures the
        // widgets against `shape`.
        shape = &each;
        Screen::SetSize(each.width, each.height);
        ExpectReadable(where);
    }
    shape = was;
    Screen::SetSize(shape->width, shape->height);
}

void WalkTest::UsePrivateRoomServer() {
    // Port 0 leaves the choice of a free port to the system, so the address is known only from the
    // line that the server prints. The process is kept in a member so that it outlives this call.
    roomServer = std::make_unique<Process>(std::vector<std::string>{Paths::Program("farecrest-server"), "--port", "0"});
    const std::string listening = roomServer->ReadLine();
    ASSERT_TRUE(listening.starts_with("Listening on ")) << listening;
    settings.roomServer = listening.substr(listening.find("127.0.0.1"));
}

void WalkTest::AwaitOnline(std::string_view widget, double wallSeconds) {
    // The deadline is real time. The first attempt comes before the clock is looked at, so a
    // widget that is already there is found even with `wallSeconds` at 0.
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
    // The variable is read once per process. Without it no sheet is filled and TearDown has
    // nothing to write.
    if (folder && (language == "EN" || language == "DE" || language == "RU" || language == "KR")) {
        // The window may be larger than the shape, which is drawn into its corner.
        driver->session.Draw();
        const Bitmap picture = ScreenCapture::ReadWindow(shape->width, shape->height);
        KeepPicture(picture, fmt::format("Walk-{}-{}-{}", where, language, shape->name));
        // The key holds language and shape, so one sheet shows the places of the walk in order, at
        // a third of their size.
        Sheet& sheet = sheets[fmt::format("{}-{}", language, shape->name)];
        sheet.pictures.push_back(picture.Resized(shape->width / 3, shape->height / 3));
        sheet.captions.push_back(where);
    }
    const std::string context = where + " in " + language + " at " + shape->name;
    // Made afresh at each call, because the walk may have changed the language since the last one.
    // An empty set lets all words pass.
    const std::set<std::string> englishOnly = expectOwnLanguage ? EnglishOnlyWords() : std::set<std::string>{};
    const Json widgets = Widgets();
    for (const auto& [first, second] : OverlappingPressables(widgets))
        ADD_FAILURE() << fmt::format("{} and {} overlap on {}", Describe(widgets[first]), Describe(widgets[second]),
                                     context);
    for (const Json& widget : widgets) {
        const std::string about =
            fmt::format("{} '{}' on {}", widget["name"].get<std::string>(), widget["text"].get<std::string>(), context);
        EXPECT_FALSE(widget["clipped"]) << about << " is clipped";
        EXPECT_FALSE(widget["missing_glyphs"]) << about << " lacks letters";
        // A "{}" on screen is a placeholder that was never filled in.
        EXPECT_EQ(widget["text"].get<std::string>().find("{}"), std::string::npos)
            << about << " is a whole text shown without its number or name";
        if (!asTheyStand.contains(widget["name"].get<std::string>())) {
            for (const std::string& word : LatinWords(widget["text"].get<std::string>()))
                EXPECT_FALSE(englishOnly.contains(word)) << about << " is in English";
        }
        // The place in the window matters just for what can be pressed; the text checks above have
        // already been made for the others too.
        if (!widget["pressable"] || scrolled.contains(widget["name"].get<std::string>()))
            continue;
        const Json& rect = widget["rect"];
        // An edge exactly on the border passes: in a shape 800 wide, x 700 with width 100 is
        // inside, and width 101 is not.
        EXPECT_TRUE(rect[0] >= 0 && rect[1] >= 0 && rect[0].get<int>() + rect[2].get<int>() <= shape->width &&
                    rect[1].get<int>() + rect[3].get<int>() <= shape->height)
            << about << " lies outside the window";
    }
    ++checked;
}

bool WalkTest::IsOpen(std::string_view name) {
    // One answer serves both comparisons, so screen and popups belong to the same moment.
    const Json state = State();
    return state["screen"] == name || std::ranges::find(state["popups"], Json(name)) != state["popups"].end();
}

void WalkTest::ExpectOpen(std::string_view name) {
    // The message, with its second request for the state, is put together just when the check
    // fails.
    EXPECT_TRUE(IsOpen(name)) << name << " in " << language << " at " << shape->name << ": " << State().dump();
}

void WalkTest::ExpectClosed(std::string_view name) {
    EXPECT_FALSE(IsOpen(name)) << name << " in " << language << " at " << shape->name << ": " << State().dump();
}

// The game and `language` must change together: the word check asks the game for its language,
// while messages and picture names use the field.
void WalkTest::SetLanguage(SuportedLanguages chosen) {
    GameManager::Instance()->SettingsManager().SetLanguage(chosen);
    language = EnumName(chosen);
}

} // namespace fc
