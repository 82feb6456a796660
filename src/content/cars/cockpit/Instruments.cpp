/*
 * Paints the instrument panel as a texture and places the moving and switched parts on top of it.
 * The layout is in pixels: PaintPanel draws with them directly, and OnPanel turns the same pixels
 * into metres for the needles, the warning lights and the speed readout. GaugesMaterial supplies
 * the painted panel for the cockpit's mesh, while AddInstruments creates the objects and stores
 * them in the view. Both must get the same ranges, or the needles will not agree with the printed
 * numbers.
 */
#include "content/cars/cockpit/Instruments.h"

#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/texture/Painter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/vehicle/view/CarInteriorGraphics.h"

namespace fc::content::cars {
namespace {

// The panel is laid out in the pixels of its texture.
constexpr Vec2 kPanelPixels{832, 256};
// One scale serves both directions, so the size of the panel in metres must have the shape of the
// texture, 832 to 256, for the needles to sit on their dials.
constexpr float kMetresPerPixel = kInstrumentPanelSize.x / kPanelPixels.x;
constexpr Color kPrint = Color::Hex(0xEEF2F6), kAccent = Color::Hex(0xFFC21A);
constexpr Color kRed = Color::Hex(0xFF3B30), kAmber = Color::Hex(0xFFA520), kGreen = Color::Hex(0x3DE86B),
                kBlue = Color::Hex(0x4A9BFF);

struct Dial {
    Vec2 centre;
    float radius;
    /// Degrees that the needle swings, evenly either side of straight up.
    float sweep;

    /// Clockwise from three o'clock, as the painter counts.
    float Degrees(float share) const { return -90 + sweep * (share - 0.5f); }
    // An `out` of 0 is the centre and 1 the rim; y grows downwards. On the rev counter, a share of
    // 0.5 at the rim is straight up at 226, 20, and a share of 0 is at the lower left, about 133,
    // 199.
    Vec2 At(float share, float out) const {
        const float angle = Degrees(share) * kDegToRad;
        return centre + radius * out * Vec2{std::cos(angle), std::sin(angle)};
    }
};

constexpr Dial kRevDial{{226, 134}, 114, 250}, kSpeedDial{{606, 134}, 114, 250};
constexpr Dial kHeatDial{{58, 186}, 50, 110}, kFuelDial{{774, 186}, 50, 110};

void PaintScale(Painter& painter, const Dial& dial, const DialRanges& style, const std::vector<std::string>& labels,
                float labelSize) {
    painter.SetRadialGradient(dial.centre, dial.radius, {{0.3f, Color::Hex(0x0B0D12)}, {1, style.face}});
    painter.Circle(dial.centre, dial.radius).Fill();
    painter.SetColor(style.rim).Circle(dial.centre, dial.radius).Stroke(dial.radius * 0.04f);
    // One short tick goes between each pair of labels: nine labels give 16 steps, and the even
    // ones are long and labelled. At least two labels are needed, since one would give no steps
    // and a share of 0 / 0. An empty label still gets its long tick.
    const int ticks = 2 * (static_cast<int>(labels.size()) - 1);
    painter.SetColor(kPrint);
    for (int tick = 0; tick <= ticks; ++tick) {
        const float share = float(tick) / float(ticks);
        const bool major = tick % 2 == 0;
        painter.Line(dial.At(share, major ? 0.82f : 0.88f), dial.At(share, 0.95f)).Stroke(major ? 4 : 2);
        if (major)
            painter.Text(labels[tick / 2], dial.At(share, 0.63f), labelSize).Fill();
    }
}

// The last value is included only if the step divides it, and the step must be above zero for the
// loop to end.
std::vector<std::string> Numbers(int last, int step) {
    std::vector<std::string> labels;
    for (int value = 0; value <= last; value += step)
        labels.push_back(std::to_string(value));
    return labels;
}

Bitmap PaintPanel(DialRanges ranges) {
    Painter painter(RoundToInt(kPanelPixels.x), RoundToInt(kPanelPixels.y), Color::Hex(0x07080B));
    // An electric car's dial shows per cent of power. Otherwise there is a number for every
    // thousand, or every second one above ten, where they would crowd.
    PaintScale(painter, kRevDial, ranges,
               ranges.electric ? Numbers(100, 20) : Numbers(ranges.thousandRpm, ranges.thousandRpm > 10 ? 2 : 1), 30);
    // Whole-number division: 240 gives steps of 40 and 360 steps of 60. A top speed has to be a
    // multiple of 6, because 250 would give steps of 41 and print 246 at the end of the scale.
    PaintScale(painter, kSpeedDial, ranges, Numbers(ranges.kilometresPerHour, ranges.kilometresPerHour / 6), 26);
    PaintScale(painter, kHeatDial, ranges, {"C", "", "H"}, 20);
    PaintScale(painter, kFuelDial, ranges, {"E", "", "F"}, 20);
    // The red arc covers the last 15 per cent of the scale, from 6800 on a dial that ends at 8000.
    if (!ranges.electric)
        painter.SetColor(kRed)
            .Arc(kRevDial.centre, kRevDial.radius * 0.92f, kRevDial.Degrees(0.85f), kRevDial.Degrees(1))
            .Stroke(9);
    painter.SetColor(kAccent).Text(ranges.electric ? "POWER %" : "x1000", kRevDial.centre + Vec2{0, 82}, 20).Fill();
    painter.Text("km/h", kSpeedDial.centre + Vec2{0, 82}, 20).Fill();
    // The frame is centred on 416, 108, the pixel where AddInstruments puts the speed readout.
    painter.RoundedRect(356, 70, 120, 76, 10).Stroke(2);
    return painter.ToBitmap();
}

// Symbols are painted in a square of 64 pixels.

void Arrow(Painter& p, float towards) {
    // Mirrors the arrow about the middle of its square: the tip is at x = 62 for 1 and at x = 2
    // for -1.
    const auto at = [towards](float x, float y) { return Vec2{32 + x * towards, 32 + y}; };
    p.Polygon({at(30, 0), at(0, -26), at(0, -11), at(-26, -11), at(-26, 11), at(0, 11), at(0, 26)}).Fill();
}

// The dip lowers the outer ends of the rays: 8 pixels for the short lights, 0 for level rays.
void Beam(Painter& p, float dip) {
    p.MoveTo({32, 12}).CurveTo({68, 12}, {68, 52}, {32, 52}).LineTo({32, 12}).Stroke(6);
    for (const float y : {18.0f, 32.0f, 46.0f})
        p.Line({24, y}, {3, y + dip}).Stroke(6);
}

struct WarningLight {
    // A pointer to a member lets one loop in AddWarningLights fill a different field of the view
    // for each row.
    Ref<GameObject> CarInteriorGraphics::*field;
    Vec2 pixel;
    Color color;
    void (*paint)(Painter&);
};

using View = CarInteriorGraphics;
// A row's place in this table is also its place in the strip of symbols. Painting and placing both
// go by it, so rows can be added or moved without other changes.
const WarningLight kWarningLights[] = {
    {&View::leftBlinker, {356, 34}, kGreen, [](Painter& p) { Arrow(p, -1); }},
    {&View::rightBlinker, {476, 34}, kGreen, [](Painter& p) { Arrow(p, 1); }},
    {&View::hazardLightsRenderer,
     {416, 34},
     kRed,
     [](Painter& p) {
         p.Polygon({{32, 8}, {58, 55}, {6, 55}}).Stroke(7);
     }},
    {&View::handbrakeLight,
     {370, 174},
     kRed,
     [](Painter& p) {
         p.Circle({32, 32}, 27).Stroke(5).Text("P", {32, 32}, 44).Fill();
     }},
    {&View::seatbeltRenderer,
     {416, 174},
     kRed,
     [](Painter& p) {
         p.Circle({32, 12}, 10).Fill().RoundedRect(17, 27, 30, 32, 8).Stroke(5).Line({56, 20}, {8, 60}).Stroke(7);
     }},
    {&View::sportModeLight,
     {462, 174},
     kAmber,
     [](Painter& p) {
         p.RoundedRect(6, 6, 52, 52, 10).Stroke(5).Text("S", {32, 32}, 46).Fill();
     }},
    {&View::cruiseControlRenderer,
     {370, 222},
     kGreen,
     [](Painter& p) {
         p.Arc({32, 36}, 26, 140, 400).Stroke(6).Line({32, 38}, {18, 22}).Stroke(7, true);
     }},
    {&View::oilRenderer,
     {416, 222},
     kRed,
     [](Painter& p) {
         p.Polygon({{4, 24}, {34, 28}, {58, 20}, {38, 48}, {10, 48}}).Circle({57, 38}, 5).Rect(16, 14, 14, 6).Fill();
     }},
    {&View::engineRenderer,
     {462, 222},
     kAmber,
     [](Painter& p) { p.Rect(12, 22, 38, 28).Rect(20, 12, 22, 6).Rect(2, 26, 6, 20).Rect(52, 27, 10, 18).Fill(); }},
    {&View::lightsShort, {34, 92}, kGreen, [](Painter& p) { Beam(p, 8); }},
    {&View::lightsLong, {82, 92}, kBlue, [](Painter& p) { Beam(p, 0); }},
    {&View::wipersRenderer,
     {750, 92},
     kBlue,
     [](Painter& p) {
         p.Arc({32, 62}, 42, 228, 312).Stroke(6).Line({32, 56}, {44, 16}).Stroke(6, true);
     }},
    {&View::lowFuelRenderer,
     {798, 92},
     kAmber,
     [](Painter& p) {
         p.Rect(12, 10, 26, 18)
             .Stroke(6)
             .Rect(9, 28, 32, 30)
             .Fill()
             .MoveTo({41, 36})
             .LineTo({54, 50})
             .LineTo({54, 18})
             .Stroke(5);
     }},
};
constexpr int kSymbolPixels = 64, kSymbolCount = std::size(kWarningLights);

Material MakeSymbolMaterial() {
    // The background is black because the material adds its colours to what lies behind it: black
    // adds nothing, so only the symbol shows and not its square.
    Painter painter(kSymbolPixels * kSymbolCount, kSymbolPixels, kBlack);
    for (const WarningLight& light : kWarningLights) {
        light.paint(painter.SetColor(light.color));
        // The shifts add up, so each symbol is painted in its own square without knowing where
        // that lies in the strip.
        painter.Translate({kSymbolPixels, 0});
    }
    return Material("WarningLights", Shader::Unlit, Blend::Additive)
        .SetTexture(property::kMainTexture, std::make_shared<Texture>(painter.ToBitmap()));
}

// Measured from the middle of the panel, with y turned upwards. Negative z is towards the driver,
// so a larger `metresOut` lies in front.
Vec3 OnPanel(Vec2 pixel, float metresOut) {
    return {(pixel - kPanelPixels / 2.0f) * Vec2{kMetresPerPixel, -kMetresPerPixel}, -metresOut};
}

void AddWarningLights(GameObject& panel, CarInteriorGraphics& view) {
    constexpr float kHalf = 20 * kMetresPerPixel;
    const auto material = Resources::Cached<Material>("WarningLights", MakeSymbolMaterial);
    for (int i = 0; i < kSymbolCount; ++i) {
        MeshBuilder mesh;
        // The quad is 40 panel pixels wide and shows one slice of the strip, from i / count to (i
        // + 1) / count.
        mesh.Quad({-kHalf, -kHalf, 0}, {-kHalf, kHalf, 0}, {kHalf, kHalf, 0}, {kHalf, -kHalf, 0},
                  {float(i) / kSymbolCount, 0}, {float(i + 1) / kSymbolCount, 1});
        GameObject& light = panel.CreateChild("WarningLight", OnPanel(kWarningLights[i].pixel, 0.002f));
        light.AddComponent<MeshRenderer>(mesh.Build(), material).castShadows = false;
        // The view starts out believing that fuel is low, and only acts on changes.
        light.SetActive(kWarningLights[i].field == &View::lowFuelRenderer);
        view.*kWarningLights[i].field = light;
    }
}

// Modelled for a dial of radius 1, so that one cached mesh fits every dial once AddNeedle scales
// it. The tip at 0.88 reaches into the long ticks, which run from 0.82 to 0.95.
std::shared_ptr<Mesh> MakeNeedle() {
    MeshBuilder mesh;
    mesh.SetColor(Color::Hex(0xFF4A22)).SetEmission(1.2f);
    mesh.Polygon({{-0.045f, -0.2f, 0}, {-0.015f, 0.88f, 0}, {0.015f, 0.88f, 0}, {0.045f, -0.2f, 0}}, -kForward);
    return mesh.SetColor(Color::Hex(0x3A3F48)).SetEmission(0.3f).Disc({0, 0, -0.02f}, -kForward, 0.13f).Build();
}

NeedleProperties AddNeedle(GameObject& panel, const Dial& dial) {
    GameObject& needle = panel.CreateChild("Needle", OnPanel(dial.centre, 0.003f));
    needle.SetLocalScale(Vec3{dial.radius * kMetresPerPixel});
    needle.AddComponent<MeshRenderer>(Resources::Cached<Mesh>("DialNeedle", MakeNeedle)).castShadows = false;
    // The angles count from straight up and against the clock. The rev counter's needle starts at
    // 125 degrees, at the lower left, and swings by -250 to the lower right, which matches the
    // scale that Dial::Degrees lays out.
    return {needle, dial.sweep / 2, -dial.sweep, AxisToRotate::Z};
}

} // namespace

std::shared_ptr<Material> GaugesMaterial(DialRanges ranges) {
    // The key holds every value that PaintPanel reads from the ranges. A new one that changes the
    // picture must be added here too, or cars that differ only in it would share one panel.
    const std::string key = "Gauges/" + std::to_string(ranges.thousandRpm) + "/" +
                            std::to_string(ranges.kilometresPerHour) + "/" + ranges.face.ToHex() + ranges.rim.ToHex() +
                            (ranges.electric ? "/electric" : "");
    return Resources::Cached<Material>(key, [ranges] {
        return Material("Dashboard_Gauges")
            .SetTexture(property::kMainTexture,
                        std::make_shared<Texture>(PaintPanel(ranges), TextureOptions{.repeat = false}));
    });
}

void AddInstruments(GameObject& panel, DialRanges ranges, CarInteriorGraphics& view) {
    // For an electric car this is 16000 although the dial is printed in per cent, so 8000 belongs
    // at the mark for 50.
    view.maxRPMOnDashboard = 1000 * float(ranges.thousandRpm);
    view.maxSpeedOnDashboard = float(ranges.kilometresPerHour);
    view.revNeedleProperties = AddNeedle(panel, kRevDial);
    view.speedNeedleProperties = AddNeedle(panel, kSpeedDial);
    view.temperatureNeedleProperties = AddNeedle(panel, kHeatDial);
    view.fuelNeedleProperties = AddNeedle(panel, kFuelDial);
    AddWarningLights(panel, view);

    TextMesh& readout = panel.CreateChild("Speed", OnPanel({416, 108}, 0.002f)).AddComponent<TextMesh>();
    readout.text = "0";
    readout.color = kPrint;
    readout.size = 0.03f;
    view.speedText = readout;
}

} // namespace fc::content::cars
