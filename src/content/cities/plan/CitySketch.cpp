/*
 * Turns one JSON plan into a CitySketch: a lattice of points bent into shape, links between them
 * and labels for the land they enclose. LoadCitySketch copies the plain settings, has ReadLattice
 * make the points, then lets DrawingReader walk the character drawing. The reader refers to points
 * by index and averages their positions, so the points must be complete before it runs. A missing
 * key or an unknown name throws; there are no defaults.
 */
#include "content/cities/plan/CitySketch.h"

#include "engine/core/Paths.h"
#include "engine/core/Random.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace fc::content::plan {
namespace {

using Json = nlohmann::json;

constexpr int kCellCharacters = 4;

// The direction of a link is not checked: '-' and '|' give the same class whichever way it runs. A
// character that is not listed makes no link.
const std::map<char, StreetClass> kStreetSymbols = {
    {'.', StreetClass::Alley},  {':', StreetClass::Alley},  {'-', StreetClass::Street},    {'|', StreetClass::Street},
    {'=', StreetClass::Avenue}, {'H', StreetClass::Avenue}, {'#', StreetClass::Boulevard},
};
const std::map<std::string, StreetClass> kStreetNames = {
    {"Alley", StreetClass::Alley},
    {"Street", StreetClass::Street},
    {"Avenue", StreetClass::Avenue},
    {"Boulevard", StreetClass::Boulevard},
};
// Looked up before the landmarks, so a landmark keyed by one of these letters is never found.
// Beach, Landmark and Hills have no letter and come in by name, through a landmark or the rim.
const std::map<char, LandUse> kUseSymbols = {
    {'D', LandUse::Downtown}, {'M', LandUse::MidRise}, {'L', LandUse::LowRise}, {'S', LandUse::Suburb},
    {'P', LandUse::Park},     {'Q', LandUse::Plaza},   {'W', LandUse::Water},   {'R', LandUse::Ruins},
};
const std::map<std::string, LandUse> kUseNames = {
    {"Downtown", LandUse::Downtown}, {"MidRise", LandUse::MidRise}, {"LowRise", LandUse::LowRise},
    {"Suburb", LandUse::Suburb},     {"Park", LandUse::Park},       {"Plaza", LandUse::Plaza},
    {"Beach", LandUse::Beach},       {"Water", LandUse::Water},     {"Landmark", LandUse::Landmark},
    {"Ruins", LandUse::Ruins},       {"Hills", LandUse::Hills},
};

Vec2 ReadVec2(const Json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

Vec2 Warped(Vec2 point, const Json& warp) {
    const Vec2 centre = ReadVec2(warp.at("centre"));
    const Vec2 offset = point - centre;
    const float radius = warp.at("radius");
    // 1 at the centre, about 0.37 at the radius and 0.02 at twice the radius, so a warp fades out
    // without an edge that would kink a street.
    const float weight = std::exp(-Dot(offset, offset) / (radius * radius));
    const float twist = glm::radians(warp.at("twist").get<float>()) * weight;
    // A positive twist turns clockwise on the map: at 90 degrees an offset to the north ends up in
    // the east.
    return centre + offset * std::cos(twist) + RightOf(offset) * std::sin(twist) + ReadVec2(warp.at("push")) * weight;
}

std::vector<Vec2> ReadLattice(const Json& file) {
    Rng random(file.at("seed").get<unsigned>());
    const float jitter = file.at("jitter");
    const auto shake = [&] { return random.Range(-jitter, jitter); };

    std::vector<Vec2> points;
    for (const float z : file.at("rows")) {
        for (const float x : file.at("columns")) {
            // Braces evaluate from left to right, so x draws its random number before z and the
            // order of draws stays fixed.
            Vec2 point{x + shake(), z + shake()};
            // Each warp moves the point that the one before it left, so their order in the file
            // matters.
            for (const Json& warp : file.at("warps"))
                point = Warped(point, warp);
            points.push_back(point);
        }
    }
    return points;
}

/// Reads the drawing into links and labels.
class DrawingReader {
public:
    DrawingReader(const Json& file, CitySketch& sketch)
        : file(file), sketch(sketch), lines(file.at("sketch").get<std::vector<std::string>>()),
          columns(static_cast<int>(file.at("columns").size())), rows(static_cast<int>(file.at("rows").size())) {}

    void Read() {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int point = row * columns + column;
                const int x = column * kCellCharacters;
                // Links are read only to the right and downwards, so each pair of neighbours is
                // met once. Points sit on the even lines; the odd lines hold the downward links
                // and the insides of the cells.
                if (column + 1 < columns)
                    ReadLink(Symbol(row * 2, x + 2), point, point + 1);
                if (row + 1 < rows)
                    ReadLink(Symbol(row * 2 + 1, x), point, point + columns);
                if (column + 1 < columns && row + 1 < rows)
                    ReadCell(row * 2 + 1, x, point);
            }
        }
    }

private:
    // A line that is too short throws: 3 columns and 2 rows need 3 lines, the middle one with at
    // least 9 characters.
    char Symbol(int line, int x) const { return lines.at(line).at(x); }

    void ReadLink(char symbol, int from, int to) {
        if (const auto found = kStreetSymbols.find(symbol); found != kStreetSymbols.end())
            sketch.links.push_back({from, to, found->second});
    }

    void ReadCell(int line, int x, int topLeft) {
        const int topRight = topLeft + 1, bottomLeft = topLeft + columns, bottomRight = bottomLeft + 1;
        const StreetClass diagonalClass = kStreetNames.at(file.at("diagonalClass"));
        const char middle = Symbol(line, x + 2);
        if (middle == '/')
            sketch.links.push_back({bottomLeft, topRight, diagonalClass});
        if (middle == '\\')
            sketch.links.push_back({topLeft, bottomRight, diagonalClass});

        // Labels are placed between the bent points, not on the straight grid, so they move with
        // their block. The third character of a cell gets a share of 2 / 4, the very middle.
        const Vec2 left = (sketch.points[topLeft] + sketch.points[bottomLeft]) / 2.0f;
        const Vec2 right = (sketch.points[topRight] + sketch.points[bottomRight]) / 2.0f;
        for (int step = 0; step < kCellCharacters; ++step)
            ReadLabel(Symbol(line, x + step), Lerp(left, right, static_cast<float>(step) / kCellCharacters));
    }

    void ReadLabel(char symbol, Vec2 position) {
        const Json& landmarks = file.at("landmarks");
        if (const auto use = kUseSymbols.find(symbol); use != kUseSymbols.end())
            sketch.labels.push_back({position, use->second, ""});
        else if (const auto landmark = landmarks.find(std::string(1, symbol)); landmark != landmarks.end())
            sketch.labels.push_back({position, kUseNames.at(landmark->at("use")), landmark->at("name")});
    }

    const Json& file;
    CitySketch& sketch;
    std::vector<std::string> lines;
    int columns;
    int rows;
};

} // namespace

CitySketch LoadCitySketch(const std::string& cityName) {
    const Json file = Json::parse(std::ifstream(Paths::Shipped("cities/plans/" + cityName + ".json")));
    CitySketch sketch;
    sketch.seed = file.at("seed");
    sketch.size = file.at("size");
    sketch.pavementWidth = file.at("pavementWidth");
    sketch.bicycleLanes = file.at("bicycleLanes");
    sketch.stationsOfEachKind = file.at("stationsOfEachKind");
    const auto rim = [&](const char* side) { return kUseNames.at(file.at("rim").at(side)); };
    sketch.rim = {rim("north"), rim("east"), rim("south"), rim("west")};
    sketch.points = ReadLattice(file);
    DrawingReader(file, sketch).Read();
    return sketch;
}

} // namespace fc::content::plan
