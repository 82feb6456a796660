/*
 * Lets the player pick a colour by hue, saturation and value, and draws the picker. A press
 * decides which part is in use, and Pick then turns this and later drag positions into `hsv`, from
 * which the current colour and the event follow. Draw places its markers from the same `hsv`, and
 * input and drawing both split the box through FieldOf, so what is seen matches what is pressed.
 */
#include "engine/ui/widgets/ColorPicker.h"

#include "engine/ui/draw/DrawList.h"

namespace fc::ui {
namespace {

constexpr float kStripWidth = 64;
constexpr float kGap = 24;
constexpr float kMarkerSize = 40;
constexpr int kHueBands = 6;

Box FieldOf(const Box& box) {
    return {box.min, box.max - Vec2{kStripWidth + kGap, 0}};
}

Box StripOf(const Box& box) {
    return {{box.max.x - kStripWidth, box.min.y}, box.max};
}

Color PureHue(float hue) {
    return Color::FromHsv(hue, 1, 1);
}

void DrawMarker(DrawList& list, const Box& box, Color color) {
    list.Halo(box, kMarkerSize, 10, Gradient::Flat(kBlack.WithAlpha(0.6f)));
    list.Fill(box, kMarkerSize, Gradient::Flat(color));
    list.Outline(box, kMarkerSize, 5, Gradient::Flat(kWhite));
}

} // namespace

void ColorPicker::SetColor(Color color) {
    current = color;
    const Vec3 converted = color.ToHsv();
    // A grey has no hue: leave that marker where the player had it.
    hsv = {converted.y > 0 ? converted.x : hsv.x, converted.y, converted.z};
}

void ColorPicker::Draw(DrawList& list, const Box& box) {
    const Box field = FieldOf(box);
    // Saturation grows to the right; the second fill darkens towards the bottom, where value is 0.
    list.Fill(field, radius, {kWhite, PureHue(hsv.x), true});
    list.Fill(field, radius, {kClear, kBlack});

    const Box strip = StripOf(box);
    const std::size_t level = list.MaskLevel();
    list.Mask(strip, radius);
    // Within a sixth of the hue circle the pure colours change linearly, so a two-colour gradient
    // is exact: band 0 runs from red to yellow.
    for (int band = 0; band < kHueBands; ++band) {
        const float low = static_cast<float>(band) / kHueBands;
        const float high = static_cast<float>(band + 1) / kHueBands;
        // Each band reaches under the next, so that rounding leaves no seam.
        list.Fill({strip.At({0, low}), strip.At({1, high}) + Vec2{0, 2}}, 0, {PureHue(high), PureHue(low)});
    }
    list.RestoreMask(level);

    for (const Box& part : {field, strip})
        list.Outline(part.Grown(1), radius, 3, Gradient::Flat(Color::Hex(0x4A5470)));
    DrawMarker(list, Box::Around(field.At({hsv.y, hsv.z}), Vec2{kMarkerSize}), current);
    DrawMarker(list, Box::Around(strip.At({0.5f, hsv.x}), {kStripWidth + 12, kMarkerSize * 0.6f}), PureHue(hsv.x));
}

void ColorPicker::OnPointerDown(const Pointer& pointer) {
    const Rect& rect = GetRect();
    // Decided once per press, with the border in the middle of the gap, so a drag that strays into
    // the other part keeps changing what it began with.
    pickingHue = rect.placed.toScreen.Inverse()(pointer.position).x > FieldOf(rect.LocalBox()).max.x + kGap / 2;
    Pick(pointer.position);
}

void ColorPicker::OnDrag(const Pointer& pointer) {
    if (pointer.delta != Vec2{})
        Pick(pointer.position);
}

void ColorPicker::Pick(Vec2 screenPoint) {
    if (!TakesInput())
        return;
    const Box field = FieldOf(GetRect().LocalBox());
    const Vec2 point = GetRect().placed.toScreen.Inverse()(screenPoint);
    const float across = InverseLerp(field.min.x, field.max.x, point.x);
    const float up = InverseLerp(field.min.y, field.max.y, point.y);
    hsv = pickingHue ? Vec3{up, hsv.y, hsv.z} : Vec3{hsv.x, across, up};
    current = Color::FromHsv(hsv.x, hsv.y, hsv.z);
    onValueChanged.Raise(current);
}

} // namespace fc::ui
