/*
 * Paints the client portraits in code, without image files. ClientPortrait names the picture after
 * gender and status and gives kit::PaintedSprite a callback that paints it; Paint takes its
 * colours from LookOf and draws from back to front, so each shape covers those before it.
 */
#include "content/screens/hud/ClientPortraits.h"

#include "content/screens/kit/Kit.h"
#include "engine/render/texture/Painter.h"

#include <numbers>

namespace fc::content::hud {
namespace {

constexpr int kPixels = 256;
constexpr Color kSkin = Color::Hex(0xE8B48C);
constexpr Color kSkinShade = Color::Hex(0xC98F68);

// The colours that vary between portraits; skin is the same for all of them.
struct Look {
    Color backdropNear, backdropFar, clothes, hair;
};

// Status decides the backdrop and gender the hair. Clothes depend on status first: the two VIP
// portraits wear the same dark colour, and gender matters only for the others.
Look LookOf(Gender gender, SocialStatus status) {
    const bool vip = status == SocialStatus::VIP;
    const bool female = gender == Gender::Female;
    return {vip ? Color::Hex(0x5A2D8C) : Color::Hex(0x2F5D8A), vip ? Color::Hex(0x1C0F33) : Color::Hex(0x142338),
            vip ? Color::Hex(0x1B1B24) : (female ? Color::Hex(0xE05A6A) : Color::Hex(0x3FA66B)),
            female ? Color::Hex(0x7A3E1D) : Color::Hex(0x2B1E16)};
}

// The backdrop and the ring scale with kPixels, but the figure is drawn in fixed coordinates of a
// 256-pixel square. Changing kPixels alone would pull the two apart.
Bitmap Paint(Gender gender, SocialStatus status) {
    const Look look = LookOf(gender, status);
    const bool vip = status == SocialStatus::VIP;
    const bool female = gender == Gender::Female;
    const Vec2 centre{kPixels / 2.0f, kPixels / 2.0f};
    Painter p(kPixels, kPixels);

    p.SetRadialGradient(centre - Vec2{0, 30}, kPixels * 0.7f, {{0, look.backdropNear}, {1, look.backdropFar}});
    p.Circle(centre, kPixels / 2.0f - 4).Fill();

    // Long hair falls behind the shoulders.
    if (female)
        p.SetColor(look.hair).RoundedRect(70, 78, 116, 130, 50).Fill();

    // Shoulders and neck.
    p.SetColor(look.clothes).Ellipse({128, 252}, {104, 70}).Fill();
    // The neck runs from y 150 to 196. The head, painted later, reaches down to 172 and hides its
    // upper end.
    p.SetColor(kSkinShade).Rect(110, 150, 36, 46).Fill();
    if (vip) {
        // A white shirt front, the lapels' V and a gold bow.
        p.SetColor(Color::Hex(0xF4F4F8)).Polygon({{104, 190}, {152, 190}, {128, 250}}).Fill();
        p.SetColor(Color::Hex(0xFFC61A)).Polygon({{108, 196}, {128, 206}, {108, 216}}).Fill();
        p.Polygon({{148, 196}, {128, 206}, {148, 216}}).Fill();
        p.SetColor(Color::Hex(0xE0A800)).Circle({128, 206}, 6).Fill();
    } else {
        p.SetColor(kSkinShade).Polygon({{110, 188}, {146, 188}, {128, 214}}).Fill();
    }

    // The head.
    p.SetColor(kSkin).Ellipse({128, 118}, {46, 54}).Fill();
    // Each ear is a shaded ellipse with a smaller one in skin colour set 2 pixels further in,
    // which leaves a darker rim outside.
    p.SetColor(kSkinShade).Ellipse({82, 122}, {8, 12}).Fill();
    p.Ellipse({174, 122}, {8, 12}).Fill();
    p.SetColor(kSkin).Ellipse({84, 122}, {6, 10}).Fill();
    p.Ellipse({172, 122}, {6, 10}).Fill();

    // Hair over the brow.
    p.SetColor(look.hair);
    if (female)
        p.MoveTo({80, 120}).CurveTo({74, 40}, {182, 40}, {176, 120}).CurveTo({168, 84}, {130, 76}, {96, 92}).Fill();
    else
        p.MoveTo({82, 108}).CurveTo({80, 52}, {176, 52}, {174, 108}).CurveTo({160, 80}, {104, 78}, {82, 108}).Fill();

    // Eyes, brows and a smile.
    const Color eye = Color::Hex(0x2A2230);
    p.SetColor(eye).Circle({110, 120}, 5).Fill();
    p.Circle({146, 120}, 5).Fill();
    p.Line({100, 106}, {118, 104}).Stroke(4, true);
    p.Line({138, 104}, {156, 106}).Stroke(4, true);
    p.SetColor(Color::Hex(0xA4574A)).Arc({128, 138}, 16, 20, 160).Stroke(4, true);
    if (female)
        p.SetColor(Color::Hex(0xD9536B)).Ellipse({128, 152}, {8, 4}).Fill();

    // A ring round the picture in the card's colour.
    p.SetColor(vip ? Color::Hex(0xFFC61A) : Color::Hex(0x52B4FF)).Circle(centre, kPixels / 2.0f - 4).Stroke(6);
    // The ring's 6-pixel stroke lies on radius 124 and so ends at 127, just inside the picture.
    return p.ToBitmap();
}

} // namespace

ui::Sprite ClientPortrait(Gender gender, SocialStatus status) {
    // The name contains both values that Paint depends on, which keeps the four pictures apart.
    // Anything new that alters the picture has to enter the name too.
    return kit::PaintedSprite("ClientPortraits/" + EnumName(gender) + EnumName(status),
                              [gender, status] { return Paint(gender, status); });
}

} // namespace fc::content::hud
