#pragma once

#include "content/cars/design/Finish.h"
#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace fc::content::cars {

/// One row of data/cars/bodies.json, in metres. A row that is "like" another starts from that row's values, and
/// "stretch" lengthens it between the axles.
struct BodyDesign {
    float length = 0, width = 0, height = 0, wheelbase = 0;
    /// From the front axle to the nose.
    float overhang = 0;
    float wheelRadius = 0, wheelWidth = 0, clearance = 0;

    /// The belt line: the height of the body's upper edge at the nose, the windscreen, the rear window and the tail.
    float noseY = 0, cowlY = 0, hipY = 0, tailY = 0;
    /// An end's bow and corner radius seen from above, and its backward lean and upper rounding seen from the side.
    float noseBow = 0, noseCorner = 0, noseRake = 0, noseRound = 0;
    float tailBow = 0, tailCorner = 0, tailRake = 0, tailRound = 0;
    /// How much each side draws in towards the ends, and between the wheels.
    float taper = 0, haunch = 0;
    /// The section: the width of the shoulder, the camber of the bonnet, the swell above the wheels, the hollow of
    /// the doors, and the ledge on top of the bumpers.
    float shoulder = 0, crown = 0, fender = 0, scallop = 0, bumperStep = 0;
    /// How far the arches stand out, and their shape from 0 (round) to 1 (square).
    float flare = 0, archSquare = 0;

    /// From the front axle back to the windscreen, and from the rear window back to the tail.
    float cowlGap = 0, deck = 0;
    /// The level lengths of the windscreen and of the rear window, and their bows seen from above.
    float screenRun = 0, backRun = 0, screenBow = 0, backBow = 0;
    /// How far the roof falls to its front and rear edges, and how much narrower than the belt it is on each side.
    float roofArch = 0, roofDrop = 0, tumble = 0;
    /// The rearmost pillar's width at its foot and head, and the share of the window's height that kicks up before it.
    float pillar = 0, pillarTop = 0, kink = 0;
    /// Included in length and wheelbase.
    float stretch = 0;
    int doors = 4;

    Finish roof = Finish::Paint, frame = Finish::Gloss, arches = Finish::Paint;
    Color upholstery;
    /// Names of ornaments (data/cars/ornaments.json), applied in order, and of fittings such as "wing".
    std::vector<std::string> trim;

    bool Has(std::string_view trimName) const { return std::ranges::find(trim, trimName) != trim.end(); }
};

/// An unknown name is a fault.
const BodyDesign& GetBodyDesign(std::string_view name);

} // namespace fc::content::cars
