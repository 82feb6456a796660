/*
 * Searches the waypoint graph breadth first, recording for each node the one it was first reached
 * from, and then follows those links back from the end.
 */
#include "game/city/routes/Pathfinding.h"

#include "game/city/roads/Waypoint.h"

#include <deque>
#include <unordered_map>

namespace fc {
namespace {

using BackLinks = std::unordered_map<const Waypoint*, const Waypoint*>;

// Starts at the node before the end, which leaves the end out, and stops at the null stored for
// the start. For A-B-C it collects B, A and reverses them to A, B.
std::vector<Vec3> RetracePath(const BackLinks& previous, const Waypoint* end) {
    std::vector<Vec3> path;
    for (const Waypoint* step = previous.at(end); step; step = previous.at(step))
        path.push_back(step->Position());
    std::ranges::reverse(path);
    return path;
}

} // namespace

std::vector<Vec3> Pathfinding::GetPath(const Waypoint* start, const Waypoint* end) {
    if (!start || !end)
        return {};
    BackLinks previous{{start, nullptr}};
    for (std::deque<const Waypoint*> open{start}; !open.empty(); open.pop_front()) {
        const Waypoint* current = open.front();
        if (current == end)
            return RetracePath(previous, end);
        for (const Waypoint* neighbor : current->neighbors) {
            // The map of back links also serves as the visited set. A failed emplace keeps the
            // earlier link, which belongs to a route no longer than the new one, and stops cycles
            // from looping forever.
            if (neighbor && previous.emplace(neighbor, current).second)
                open.push_back(neighbor);
        }
    }
    return {};
}

} // namespace fc
