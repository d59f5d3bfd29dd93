/*
 * Spreads waypoints over a grid, links those with a free straight walk between them, and keeps the
 * ones connected to the first spot. The spots enter the net before any grid point, which fixes
 * their indices. As links are added, the net merges islands, so asking whether a waypoint can be
 * reached is a plain comparison.
 */
#include "tools/content/map/Walkways.h"

#include <fmt/format.h>

#include <algorithm>

namespace tools {

namespace {

constexpr float GridStep = 0.5f;
constexpr float Spacing = 2.5f;
// Longer than Spacing, so that a point far enough away to be added can still be linked.
constexpr float LongestLink = 4.5f;
constexpr float Clearance = 0.25f;
// Open places are tried first, so that walkers keep to the middle of a room.
constexpr std::array ElbowRooms{0.9f, 0.5f, Clearance};

class Net {
public:
    explicit Net(const Solids& solids) : m_solids(solids) {}

    void Add(const Vec3& position) { Add(position, LinksOf(position)); }

    // Only where it reaches new ground or joins two islands.
    void AddIfUseful(const Vec3& position)
    {
        std::vector<int> links = LinksOf(position);
        const auto isClose = [&](int other) {
            return glm::distance(m_points[other].position, position) < Spacing;
        };
        const auto isApart = [&](int other) { return m_islands[other] != m_islands[links[0]]; };
        // Without links the first test already holds, so links[0] is not read. Closeness counts
        // only among linked points: one behind a wall does not stop a new one.
        if (std::ranges::none_of(links, isClose) || std::ranges::any_of(links, isApart))
            Add(position, std::move(links));
    }

    bool IsReachable(int index) const { return m_islands[index] == m_islands[0]; }

    std::vector<Waypoint> Reachable() const
    {
        // Holds for each old index how many were kept before it. If 0, 1 and 3 stay, a link to 3
        // becomes 2. Links never leave an island, so a kept waypoint has no link to a dropped one.
        std::vector<int> renumbered;
        std::vector<Waypoint> kept;
        for (int index = 0; index < std::ssize(m_points); ++index) {
            renumbered.push_back(static_cast<int>(kept.size()));
            if (IsReachable(index))
                kept.push_back(m_points[index]);
        }
        for (Waypoint& waypoint : kept)
            for (int& link : waypoint.links)
                link = renumbered[link];
        return kept;
    }

private:
    std::vector<int> LinksOf(const Vec3& position) const
    {
        std::vector<int> links;
        for (int other = 0; other < std::ssize(m_points); ++other)
            if (glm::distance(m_points[other].position, position) <= LongestLink &&
                m_solids.CanWalk(position, m_points[other].position, Clearance))
                links.push_back(other);
        return links;
    }

    // The new index doubles as a fresh island number that every linked island takes on: with
    // islands 0, 0 and 2, a point 3 linked to both makes them all 3.
    void Add(const Vec3& position, std::vector<int> links)
    {
        const int index = static_cast<int>(m_points.size());
        m_islands.push_back(index);
        for (const int other : links) {
            m_points[other].links.push_back(index);
            // The old number is copied, because replacing overwrites the very element it comes
            // from.
            std::ranges::replace(m_islands, int{m_islands[other]}, index);
        }
        m_points.push_back({position, std::move(links)});
    }

    const Solids& m_solids;
    std::vector<Waypoint> m_points;
    // Equal for waypoints that are connected.
    std::vector<int> m_islands;
};

} // namespace

std::vector<Waypoint> LayWalkways(const Solids& solids, std::span<const RecipeMark> spots)
{
    // IsReachable measures against the first spot, so there has to be one.
    if (spots.empty())
        return {};
    Net net(solids);
    for (const RecipeMark& spot : spots)
        net.Add(spot.position);

    const Bounds& extent = solids.Extent();
    const glm::ivec3 cells(extent.Size() / GridStep);
    for (const float room : ElbowRooms)
        for (int z = 0; z < cells.z; ++z)
            for (int x = 0; x < cells.x; ++x)
                if (const auto point = solids.OnGround(extent.min + Vec3(x, 0, z) * GridStep))
                    if (solids.CanWalk(*point, *point, room))
                        net.AddIfUseful(*point);

    for (int index = 0; index < std::ssize(spots); ++index)
        if (const RecipeMark& spot = spots[index]; !net.IsReachable(index))
            spot.element.Fail(fmt::format("nobody can walk to {} {}", spot.position.x, spot.position.z));
    return net.Reachable();
}

} // namespace tools
