/*
 * Turns two JSON tables into the body designs and ornaments that two lookup functions hand out by
 * name. Bodies and Ornaments each parse a whole table in their constructor, and the lookups reach
 * them through Global. A body row is filled in on top of the row it is "like"; an ornament row
 * becomes a mark that can hold further marks. Unknown body keys and missing required entries throw
 * while the table is being built, before a lookup can return.
 */
#include "content/cars/design/BodyDesign.h"
#include "content/cars/design/Ornament.h"
#include "engine/core/Global.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace fc::content::cars {
namespace {

using Json = nlohmann::json;

// Stringises the field's name, so the JSON key and the C++ member are spelt alike. Renaming a
// member listed here also renames its key in the data.
#define FC_MEASURE(field)                                                                                              \
    { #field, &BodyDesign::field }
const std::map<std::string, float BodyDesign::*> kMeasures{
    FC_MEASURE(length),     FC_MEASURE(width),       FC_MEASURE(height),     FC_MEASURE(wheelbase),
    FC_MEASURE(overhang),   FC_MEASURE(wheelRadius), FC_MEASURE(wheelWidth), FC_MEASURE(clearance),
    FC_MEASURE(noseY),      FC_MEASURE(cowlY),       FC_MEASURE(hipY),       FC_MEASURE(tailY),
    FC_MEASURE(noseBow),    FC_MEASURE(noseCorner),  FC_MEASURE(noseRake),   FC_MEASURE(noseRound),
    FC_MEASURE(tailBow),    FC_MEASURE(tailCorner),  FC_MEASURE(tailRake),   FC_MEASURE(tailRound),
    FC_MEASURE(taper),      FC_MEASURE(haunch),      FC_MEASURE(shoulder),   FC_MEASURE(crown),
    FC_MEASURE(fender),     FC_MEASURE(scallop),     FC_MEASURE(bumperStep), FC_MEASURE(flare),
    FC_MEASURE(archSquare), FC_MEASURE(cowlGap),     FC_MEASURE(deck),       FC_MEASURE(screenRun),
    FC_MEASURE(backRun),    FC_MEASURE(screenBow),   FC_MEASURE(backBow),    FC_MEASURE(roofArch),
    FC_MEASURE(roofDrop),   FC_MEASURE(tumble),      FC_MEASURE(pillar),     FC_MEASURE(pillarTop),
    FC_MEASURE(kink),       FC_MEASURE(stretch)};
#undef FC_MEASURE

// These keys take a finish name instead of a number, so ReadField must test for them before it
// falls through to kMeasures.
const std::map<std::string, Finish BodyDesign::*> kFinishes{
    {"roof", &BodyDesign::roof}, {"frame", &BodyDesign::frame}, {"arches", &BodyDesign::arches}};

// A file that can't be opened gives the parser no input, which throws a parse error rather than
// yielding an empty table.
Json LoadJson(std::string_view name) {
    std::ifstream file(Paths::Shipped(name));
    return Json::parse(file);
}

template <NamedEnum E>
E ReadEnum(const Json& value) {
    return ParseEnum<E>(value.get<std::string>()).value();
}

void ReadField(BodyDesign& design, const std::string& key, const Json& value) {
    // The new list replaces the one inherited through "like", so a row that sets "trim" must
    // repeat any inherited names it wants to keep.
    if (key == "trim") {
        const auto names = value.get<std::string>();
        const auto pieces = Split(names, ' ');
        design.trim = {pieces.begin(), pieces.end()};
    } else if (key == "doors") {
        design.doors = value;
    } else if (key == "upholstery") {
        design.upholstery = Color::Parse(value.get<std::string>()).value();
    } else if (kFinishes.contains(key)) {
        // Each map holds a pointer to a member, so one line serves all the fields of its type.
        design.*kFinishes.at(key) = ReadEnum<Finish>(value);
    } else if (key != "like") {
        // A misspelt key ends up here and makes at() throw. "like" is let through because ReadBody
        // has already dealt with it.
        design.*kMeasures.at(key) = value;
    }
}

// Recurses to the base row first and then overwrites what this row names, so a chain of "like"
// must end in a row without one.
BodyDesign ReadBody(const Json& table, const Json& row) {
    BodyDesign design = row.contains("like") ? ReadBody(table, table.at(row["like"].get<std::string>())) : BodyDesign{};
    for (const auto& [key, value] : row.items())
        ReadField(design, key, value);
    // Read from the row and not from the design, because a base's stretch is already in the
    // inherited length. A base 4.5 long with a stretch of 0.2 passes on 4.7, and a row that adds
    // none stays at 4.7.
    const float stretch = row.value("stretch", 0.0f);
    design.length += stretch;
    design.wheelbase += stretch;
    return design;
}

// Pairs up x and y and drops an odd last number. A disc relies on this: its three numbers give one
// centre, and ReadShape takes the third as the radius.
std::vector<Vec2> ReadPoints(const std::vector<float>& numbers) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
        points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

void ReadShape(Mark& mark, const Json& row) {
    if (row.contains("line")) {
        mark.shape = Mark::Shape::Line;
        mark.points = ReadPoints(row["line"]);
        mark.size = row.at("width");
    } else if (row.contains("disc")) {
        mark.shape = Mark::Shape::Disc;
        mark.points = ReadPoints(row["disc"]);
        mark.size = row["disc"].at(2);
    } else {
        mark.points = ReadPoints(row.contains("box") ? row["box"] : row.at("poly"));
        mark.size = row.value("round", 0.0f);
    }
    if (row.contains("box")) {
        // Two opposite corners become an outline of four: 0.1, 0.2, 0.4, 0.6 gives (0.1, 0.2),
        // (0.4, 0.2), (0.4, 0.6), (0.1, 0.6).
        const Vec2 low = mark.points.at(0), high = mark.points.at(1);
        mark.points = {low, {high.x, low.y}, high, {low.x, high.y}};
    }
}

Ornament ReadMarks(const Json& rows, Panel parentPanel) {
    Ornament marks;
    for (const Json& row : rows) {
        Mark& mark = marks.emplace_back();
        // A nested mark without "on" lies on its parent's panel; at the top level the default is
        // Nose.
        mark.panel = row.contains("on") ? ReadEnum<Panel>(row["on"]) : parentPanel;
        ReadShape(mark, row);
        mark.depth = row.value("depth", 0.0f);
        mark.inlay = row.value("inlay", false);
        mark.finish = ReadEnum<Finish>(row.at("finish"));
        if (row.contains("repeat")) {
            // Count, then step: 3, 0.1, 0 makes three copies, 0.1 apart along the first
            // coordinate. The count arrives as a float with the rest, hence the rounding.
            const std::vector<float> repeat = row["repeat"];
            mark.copies = RoundToInt(repeat.at(0));
            mark.copyStep = {repeat.at(1), repeat.at(2)};
        }
        if (row.contains("marks"))
            mark.marks = ReadMarks(row["marks"], mark.panel);
    }
    return marks;
}

struct Bodies {
    std::map<std::string, BodyDesign> byName;

    Bodies() {
        const Json table = LoadJson("cars/bodies.json");
        for (const auto& [name, row] : table.items())
            byName[name] = ReadBody(table, row);
    }
};

struct Ornaments {
    std::map<std::string, Ornament, std::less<>> byName;

    Ornaments() {
        const Json table = LoadJson("cars/ornaments.json");
        for (const auto& [name, rows] : table.items())
            byName[name] = ReadMarks(rows, Panel::Nose);
    }
};

} // namespace

const BodyDesign& GetBodyDesign(std::string_view name) {
    return Global<Bodies>().byName.at(std::string(name));
}

const Ornament* FindOrnament(std::string_view name) {
    const auto& table = Global<Ornaments>().byName;
    // The map's std::less<> lets a string_view be looked up without building a string. The pointer
    // leads into the table's own entry.
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace fc::content::cars
