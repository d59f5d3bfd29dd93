/*
 * Reads a map's walkways and answers where its spots are, which point is nearest and how to get
 * from one point to another. Points are named by their index in the file's list, and links, spots
 * and routes all use that index. Load checks the indices once, so that the searches can follow
 * links without checking again.
 */
#include "standin/match/MapPaths.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace standin {

MapPaths MapPaths::Load(const std::filesystem::path& file)
{
    MapPaths paths;
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        return paths;
    Guarded("reading a map's walkways", [&] {
        const Json map = Json::Parse(*text);
        // Filled apart from the result and moved over at the end, so a file that fails halfway
        // gives an empty map and not a partial one.
        MapPaths read;
        for (const Json& waypoint : map.At("waypoints").AsArray()) {
            const Json::Array& at = waypoint.At("at").AsArray();
            Point point{{static_cast<float>(at.at(0).AsNumber()), static_cast<float>(at.at(1).AsNumber()),
                         static_cast<float>(at.at(2).AsNumber())},
                        {}};
            for (const Json& link : waypoint.At("links").AsArray())
                point.links.push_back(static_cast<int>(link.AsInteger()));
            read.m_points.push_back(std::move(point));
        }
        // Taken once all points are read, since a link may name a point that comes later in the
        // file.
        const int count = read.Count();
        for (const Json& spot : map.At("spots").AsArray()) {
            const int waypoint = static_cast<int>(spot.At("waypoint").AsInteger());
            if (waypoint >= 0 && waypoint < count)
                read.m_spots.push_back(
                    {spot.At("kind").AsString(), waypoint, static_cast<float>(spot.At("yaw").AsNumber())});
        }
        for (const Json& disguise : map.At("disguises").AsArray())
            read.disguises.push_back(disguise.AsString());
        for (const Json& prop : map.At("props").AsArray())
            read.props.push_back(prop.At("name").AsString());
        // A link to a point that is not there would walk a bot off the map.
        for (Point& point : read.m_points)
            std::erase_if(point.links, [count](int link) { return link < 0 || link >= count; });
        paths = std::move(read);
    });
    return paths;
}

std::vector<MapPaths::Spot> MapPaths::SpotsOf(std::string_view kind) const
{
    std::vector<Spot> spots;
    std::ranges::copy_if(m_spots, std::back_inserter(spots),
                         [kind](const Spot& spot) { return spot.kind == kind; });
    return spots;
}

// Measures the straight distance to each point, walls or not. The lower index wins a tie. On an
// empty map the answer is 0, which is no valid point, so callers need to ask IsEmpty first.
int MapPaths::Nearest(const Vec3& at) const
{
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (int point = 0; point < Count(); ++point) {
        const float distance = glm::distance(At(point), at);
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

// A breadth-first search: the route has the fewest links, which need not be the shortest walk.
// Links are followed only in the direction in which they are listed.
std::vector<int> MapPaths::Route(int from, int to) const
{
    if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count())
        return {};
    std::vector<int> previous(m_points.size(), -1);
    // An entry of -1 means not yet visited. The start is its own predecessor, so the search does
    // not enter it again.
    previous[static_cast<std::size_t>(from)] = from;
    std::deque<int> open{from};
    while (!open.empty() && previous[static_cast<std::size_t>(to)] < 0) {
        const int point = open.front();
        open.pop_front();
        for (const int next : LinksOf(point))
            if (previous[static_cast<std::size_t>(next)] < 0) {
                previous[static_cast<std::size_t>(next)] = point;
                open.push_back(next);
            }
    }
    if (previous[static_cast<std::size_t>(to)] < 0)
        return {};
    // Walks back from the goal and then reverses. For a way 0, 2, 5 it collects 5, 2 and returns
    // 2, 5, without the start.
    std::vector<int> route;
    for (int point = to; point != from; point = previous[static_cast<std::size_t>(point)])
        route.push_back(point);
    std::ranges::reverse(route);
    return route;
}

} // namespace standin
