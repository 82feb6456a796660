/*
 * Posts pointer, key, text, wheel and focus events to widgets on the canvas and checks which
 * widget they reach and what it does with them. Presses are mostly read from the log of a
 * recording button; lists, sliders, pickers and fields from their own state. Frames run after
 * every event, so input is seen in the order of the lines, and later steps start from what earlier
 * ones left, such as a key still held or a field still being edited.
 */
#include "CanvasFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ColorPicker.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace fc::ui {
namespace {

using InputRouterTest = CanvasFixture;

/// Writes down D, U and C for each down, up and click.
struct Recorder : Button {
    void OnPointerDown(const Pointer&) override { heard += 'D'; }
    void OnPointerUp(const Pointer&) override { heard += 'U'; }
    void OnPointerClick(const Pointer&) override { heard += 'C'; }

    // A click reads DUC, a press let go without one DU, and two holders at once DD.
    std::string heard;
};

TEST_F(InputRouterTest, EachFingerHoldsItsOwnButtonAndClicksOnlyIfLiftedOnIt) {
    auto& left = Add<Recorder>(canvas, {100, 100}, {-200, 0});
    auto& right = Add<Recorder>(canvas, {100, 100}, {200, 0});
    Finger(Action::Down, {-200, 0}, 1);
    Finger(Action::Down, {200, 0}, 2);
    EXPECT_TRUE(left.IsPressed() && right.IsPressed());
    // Finger 1 lifts over the other button, so its own lets go without a click and the other hears
    // nothing of it. Finger 2 lifts 10 from the centre, still within the half width of 50, and
    // clicks.
    Finger(Action::Up, {200, 0}, 1);
    Finger(Action::Up, {210, 0}, 2);
    EXPECT_EQ(left.heard, "DU");
    EXPECT_EQ(right.heard, "DUC");
}

TEST_F(InputRouterTest, PressesFollowRotationAndRoundMasks) {
    auto& window = Add<Rect>(canvas, {200, 200});
    window.masksChildren = true;
    window.maskRadius = kRound;
    auto& bar = Add<Recorder>(window.Owner(), {600, 20});
    bar.Owner().SetLocalEulerAngles({0, 0, 45});
    // The first point lies on the bar only if its turn is ignored, the second only if it is turned
    // the other way. The third is on the turned bar but 127 from the centre, outside the mask's
    // radius of 100; {60, 60} is on it at 85.
    for (const Vec2& miss : {Vec2{60, 0}, Vec2{60, -60}, Vec2{90, 90}})
        Tap(miss);
    EXPECT_EQ(bar.heard, "");
    Tap({60, 60});
    EXPECT_EQ(bar.heard, "DUC");
}

TEST_F(InputRouterTest, KeysHoldAButtonTogetherWithoutBeingTouches) {
    auto& pedal = Add<Recorder>(canvas);
    pedal.keys = {{"W"}, {"Up"}};
    Send(KeyEvent{"W"});
    // W already holds the pedal, so a second key going down and up changes nothing; the release
    // and the click come with the last key.
    TapKey("Up");
    EXPECT_EQ(pedal.heard, "D");
    EXPECT_EQ(Input::TouchCount(), 0);
    Send(KeyEvent{"W", false});
    EXPECT_EQ(pedal.heard, "DUC");
}

TEST_F(InputRouterTest, AKeyReleasedUnderAPopupLetsGoButDoesNotClick) {
    auto& screen = Add<CanvasGroup>(canvas);
    auto& pedal = Add<Recorder>(screen.Owner());
    pedal.keys = {{"W"}};
    Send(KeyEvent{"W"});
    // Input is cut off with W down. Its release must still reach the pedal, which would otherwise
    // stay pressed, but the new tap after it finds the pedal out of reach.
    screen.interactable = false;
    Send(KeyEvent{"W", false});
    TapKey("W");
    EXPECT_EQ(pedal.heard, "DU");
}

TEST_F(InputRouterTest, AKeyOrFingerHeldWhileAPopupGoesPressesWhatItUncovers) {
    auto& screen = Add<CanvasGroup>(canvas);
    auto& pedal = Add<Recorder>(screen.Owner(), {100, 100});
    pedal.keys = {{"W"}};
    auto& backdrop = Add<Image>(canvas);
    backdrop.GetRect().blocksPointer = true;
    screen.interactable = false;

    Send(KeyEvent{"W"});
    Finger(Action::Down, {0, 0}, 1);
    RunFrames(3);
    EXPECT_EQ(pedal.heard, "");
    // Neither the key nor the finger has pressed a button yet, so both may press the pedal once
    // the backdrop is gone and the group takes input again.
    Destroy(&backdrop.Owner());
    screen.interactable = true;
    RunFrames(2);
    EXPECT_EQ(pedal.heard, "DD") << "the key and the finger each press it once input is back";
    Send(KeyEvent{"W", false});
    Finger(Action::Up, {0, 0}, 1);
    EXPECT_EQ(pedal.heard, "DDUU") << "but neither clicks: it was not there when they went down";
    TapKey("W");
    EXPECT_EQ(pedal.heard, "DDUUDUC");

    // A panel that stays is no popup going: a finger slid off it onto the pedal does not press it.
    auto& panel = Add<Image>(canvas, {100, 100}, {300, 0});
    panel.GetRect().blocksPointer = true;
    Finger(Action::Down, {300, 0}, 2);
    Finger(Action::Move, {0, 0}, 2);
    RunFrames(2);
    Finger(Action::Up, {0, 0}, 2);
    EXPECT_EQ(pedal.heard, "DDUUDUC");
}

TEST_F(InputRouterTest, LosingFocusLetsGoOfEverything) {
    auto& touched = Add<Recorder>(canvas);
    auto& keyed = Add<Recorder>(canvas, {10, 10}, {500, 0});
    keyed.keys = {{"W"}};
    Finger(Action::Down, {});
    Send(KeyEvent{"W"});
    // The releases may go to another window, so both buttons must be let go now, and without a
    // click, as nothing was lifted.
    Send(FocusEvent{false});
    EXPECT_EQ(touched.heard, "DU");
    EXPECT_FALSE(keyed.IsPressed());
    EXPECT_FALSE(Engine::IsFocused());
}

TEST_F(InputRouterTest, AButtonMayBeDestroyedWhileItIsHeld) {
    auto& behind = Add<Recorder>(canvas);
    auto& doomed = Add<Recorder>(canvas);
    Finger(Action::Down, {});
    // Both buttons fill the canvas, the doomed one in front. This finger has already pressed a
    // button, so unlike one held on a backdrop it must not press what appears behind, and its move
    // and release find no button to go to.
    Destroy(&doomed.Owner());
    Finger(Action::Move, {100, 0});
    Finger(Action::Up, {});
    EXPECT_EQ(behind.heard, "");
}

TEST_F(InputRouterTest, TheInspectorCallsPressableOnlyWhatAPressWouldReach) {
    auto& screen = Add<CanvasGroup>(canvas);
    auto& button = Add<Button>(screen.Owner(), {100, 100});
    const auto pressable = [] { return VisibleWidgets().at(0).pressable; };
    EXPECT_TRUE(pressable());
    for (bool* flag : {&screen.interactable, &screen.blocksPointer, &button.interactable}) {
        *flag = false;
        EXPECT_FALSE(pressable());
        *flag = true;
    }
    auto& cover = Add<Image>(canvas);
    EXPECT_TRUE(pressable());
    cover.GetRect().blocksPointer = true;
    EXPECT_FALSE(pressable());
    // 5000 up is far off a screen 1080 high, so the button leaves the list and only the cover is
    // counted.
    screen.Owner().SetLocalPosition({0, 5000, 0});
    EXPECT_EQ(VisibleWidgets().size(), 1u);
}

TEST_F(InputRouterTest, TheInspectorTellsOfAnIconThatTheFontLacks) {
    auto& icon = Add<Image>(canvas, {100, 100});
    for (const auto& [name, lacking] : {std::pair{"car", false}, {"no-such-icon", true}}) {
        icon.sprite = Sprite::Icon(name);
        EXPECT_EQ(VisibleWidgets().at(0).missingGlyphs, lacking) << name;
    }
}

TEST_F(InputRouterTest, AListTakesOverAMovingFingerAndStopsAtItsEnd) {
    auto& view = Add<ScrollView>(canvas, {200, 200});
    auto& entry = Add<Recorder>(view.Owner(), {200, 600});
    view.content = entry.GetRect();
    Tap();
    Finger(Action::Down, {});
    // A move of 50 makes it a scroll: the entry hears U without C, and the content goes along by
    // the same 50.
    Finger(Action::Move, {0, 50});
    EXPECT_FLOAT_EQ(entry.Owner().LocalPosition().y, 50);
    Finger(Action::Up, {0, 90});
    EXPECT_EQ(entry.heard, "DUCDU");
    // The list glides on after the lift. Content 600 high in a view of 200 has 400 to spare, 200
    // either way from the middle, so it comes to rest at 200.
    RunFor(2);
    EXPECT_FLOAT_EQ(entry.Owner().LocalPosition().y, 200);

    Send(WheelEvent{1});
    EXPECT_EQ(Input::Pinch(), 0);
    EXPECT_LT(entry.Owner().LocalPosition().y, 200);
    // Outside the view, which reaches 100 from the centre, the wheel counts as a pinch instead of
    // scrolling.
    Finger(Action::Move, {500, 0});
    Send(WheelEvent{1});
    EXPECT_LT(Input::Pinch(), 0);
}

TEST_F(InputRouterTest, ASliderFollowsTheFingerPastItsEdgeAndItsKeys) {
    auto& lever = Add<Slider>(canvas, {50, 200});
    lever.direction = Slider::Direction::TopToBottom;
    lever.keys = {{"F", {0.5f, 1}}};
    // The top edge is at 100 and the bottom at -100, so 50 is a quarter of the way down: (100 -
    // 50) / 200.
    Finger(Action::Down, {0, 50});
    EXPECT_FLOAT_EQ(lever.value, 0.25f);
    // Far below the bottom and off to the side, the finger still moves the slider, and the value
    // stops at 1.
    Finger(Action::Up, {300, -400});
    EXPECT_FLOAT_EQ(lever.value, 1);
    TapKey("F");
    EXPECT_FLOAT_EQ(lever.value, 0);
}

TEST_F(InputRouterTest, ThePickerKeepsItsHueThroughGrey) {
    auto& picker = Add<ColorPicker>(canvas, {400, 200});
    picker.SetColor({0, 0, 1});
    // Black has no hue of its own, so the blue must be remembered from before. Dragging past the
    // upper right corner then gives that hue at its fullest.
    picker.SetColor(kBlack);
    Finger(Action::Down, {});
    Finger(Action::Up, {900, 500});
    EXPECT_EQ(picker.CurrentColor().ToHex(), "0000FF");
    // Near the right edge the picker chooses the hue; half way up is 180 degrees, cyan.
    Tap({180, 0});
    EXPECT_EQ(picker.CurrentColor().ToHex(), "00FFFF");
}

TEST_F(InputRouterTest, AFieldEditsWholeCharactersAndKeepsKeysFromTheGame) {
    auto& horn = Add<Recorder>(canvas, {10, 10}, {500, 0});
    horn.keys = {{"H"}};
    auto& field = Add<InputField>(canvas, {200, 50});
    field.characterLimit = 4;
    std::vector<std::string> ended;
    field.onEndEdit.Add(&field, [&](const std::string& text) { ended.push_back(text); });

    Tap();
    // The line break is dropped before the limit of 4 is applied, leaving Такс. Left steps before
    // с, Backspace takes к, and 车 goes in there: Та车с.
    Send(TextEvent{"Та\nкси"});
    for (const char* key : {"H", "Left", "Backspace"})
        TapKey(key);
    Send(TextEvent{"车"});
    Send(KeyEvent{"Escape"});
    EXPECT_EQ(ended, std::vector<std::string>{"Та车с"});
    EXPECT_FALSE(Input::BackWentDown());
    EXPECT_EQ(horn.heard, "");

    // A plate's field takes capitals, whatever the keyboard sends.
    field.upperCase = true;
    field.text.clear();
    Tap();
    // Four characters but five bytes, and all fit: the limit counts characters.
    Send(TextEvent{"ab1ç"});
    Send(KeyEvent{"Escape"});
    EXPECT_EQ(ended.back(), "AB1Ç");

    // Only what the fonts can draw, in every script of the game; an emoji, with its skin tone and joiners, is left out.
    field.upperCase = false;
    field.characterLimit = 8;
    field.text.clear();
    Tap();
    // Eight characters, of which only the a is kept. If the dropped ones counted towards the limit
    // of 8, the next event would find no room.
    Send(TextEvent{"\U0001F695a\U0001F468\u200D\U0001F469\U0001F44D\U0001F3FD\uFE0F"});
    Send(TextEvent{"ğ出\U0001F600택"});
    Send(KeyEvent{"Escape"});
    EXPECT_EQ(ended.back(), "ağ出택");

    Tap();
    // Destroyed while being edited, the field must give up the keyboard, or the horn would stay
    // deaf to H.
    Destroy(&field.Owner());
    RunFrames(2);
    TapKey("H");
    EXPECT_EQ(horn.heard, "DUC");
}

using Span = std::pair<std::size_t, std::size_t>;

/// A field of that width with a label along its left, as the game's fields are.
InputField& LabelledField(GameObject& canvas, float width) {
    GameObject& object = canvas.CreateChild("Field");
    object.AddComponent<Rect>().size = {width, 60};
    auto& field = object.AddComponent<InputField>();
    GameObject& text = object.CreateChild("Text");
    auto& rect = text.AddComponent<Rect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    field.label = text.AddComponent<Text>();
    field.label->alignment = {0, 0.5f};
    field.label->singleLine = true;
    return field;
}

TEST_F(InputRouterTest, AFieldTakesTheUsualEditingKeysAndSaysWhenItIsFull) {
    InputField& field = LabelledField(canvas, 600);
    field.characterLimit = 8;
    field.text = "FARE 01";
    const auto selection = [&] { return field.Selection(); };
    const auto withModifier = [&](const char* modifier, const char* key) {
        Send(KeyEvent{modifier});
        TapKey(key);
        Send(KeyEvent{modifier, false});
    };

    // A text that the game put there is replaced by what is typed; one that the player typed is edited where clicked.
    Tap();
    EXPECT_EQ(selection(), Span(0, 7));
    Send(TextEvent{"OWL 77"});
    EXPECT_EQ(field.text, "OWL 77");
    // 5 inside the left edge at -300, which puts the caret before the first letter.
    Tap({-295, 0});
    EXPECT_EQ(selection(), Span(0, 0));
    Send(TextEvent{"X"});
    TapKey("Return");
    EXPECT_FALSE(field.IsFocused());
    Tap({295, 0});
    EXPECT_EQ(selection(), Span(7, 7)) << "the player's own text is not selected";

    struct Case {
        const char* modifier;
        const char* key;
        Span selected;
    };
    // Each row starts from the selection that the row before it left. A plain Right or Left
    // collapses a selection to that end, here 7 and 0, while Shift extends it from where the caret
    // stood. The last row selects everything for the Delete that follows.
    const Case keys[] = {
        {"Left Ctrl", "A", {0, 7}},    {nullptr, "Right", {7, 7}}, {nullptr, "Home", {0, 0}},
        {"Left Shift", "End", {0, 7}}, {nullptr, "Left", {0, 0}},  {"Right Shift", "Right", {0, 1}},
        {"Left GUI", "A", {0, 7}},
    };
    for (const Case& each : keys) {
        if (each.modifier)
            withModifier(each.modifier, each.key);
        else
            TapKey(each.key);
        EXPECT_EQ(selection(), each.selected) << (each.modifier ? each.modifier : "") << " " << each.key;
    }
    TapKey("Delete");
    EXPECT_EQ(field.text, "");
    EXPECT_FALSE(field.IsFull());
    Send(TextEvent{"ABCDEFGHIJ"});
    EXPECT_EQ(field.text, "ABCDEFGH");
    EXPECT_TRUE(field.IsFull());
    // Delete at the start takes the A after the caret, so 7 of 8 are left.
    TapKey("Home");
    TapKey("Delete");
    EXPECT_EQ(field.text, "BCDEFGH");
    EXPECT_FALSE(field.IsFull());
}

TEST_F(InputRouterTest, ALongTextScrollsToKeepTheCaretInsideItsField) {
    InputField& field = LabelledField(canvas, 300);
    // Without this the label could shrink the text instead of scrolling it.
    field.label->minScale = 1;
    Tap();
    Send(TextEvent{"A ROOM NAME THAT IS FAR TOO LONG FOR ITS FIELD"});
    const auto caretShows = [&] {
        Canvas::LayOutAll();
        const Box room = field.label->GetRect().LocalBox();
        return room.Contains(field.label->CaretBox(field.Selection().second).Center());
    };
    EXPECT_TRUE(caretShows());
    EXPECT_GT(field.label->scroll, 0);
    EXPECT_FALSE(field.label->IsClipped()) << "a typed text that scrolls is cut on purpose";
    TapKey("Home");
    EXPECT_TRUE(caretShows());
    EXPECT_EQ(field.label->scroll, 0);
    TapKey("End");
    EXPECT_TRUE(caretShows());
    TapKey("Return");
    Canvas::LayOutAll();
    EXPECT_EQ(field.label->scroll, 0) << "an idle field shows the start";
}

} // namespace
} // namespace fc::ui
