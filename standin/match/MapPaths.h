#pragma once

#include "engine/base/Math.h"
#include "standin/StandIn.h"

#include <filesystem>
#include <string>
#include <vector>

namespace standin {

// The walkways that the content compiler lays out with a map: points joined where the way between them is
// clear, and the map's marked spots, each at a point. Bots go only from point to linked point, and so never
// through a wall.
class MapPaths {
public:
    struct Spot {
        std::string kind;
        int waypoint = 0;
        float yaw = 0;
    };

    // Empty when the map has no such file, or it does not read.
    static MapPaths Load(const std::filesystem::path& file);

    // The models that hiders may take, and the scene's removable props, named parent_child.
    std::vector<std::string> disguises;
    std::vector<std::string> props;

    bool IsEmpty() const { return m_points.empty(); }
    int Count() const { return static_cast<int>(m_points.size()); }
    const Vec3& At(int point) const { return m_points.at(static_cast<std::size_t>(point)).at; }
    const std::vector<int>& LinksOf(int point) const
    {
        return m_points.at(static_cast<std::size_t>(point)).links;
    }
    // The points of the spots of that kind ("hider", "seeker", "pickup", "hideout").
    std::vector<Spot> SpotsOf(std::string_view kind) const;
    int Nearest(const Vec3& at) const;
    // The points after `from` up to `to`, along links; empty when `to` cannot be reached or is `from`.
    std::vector<int> Route(int from, int to) const;

private:
    struct Point {
        Vec3 at{};
        std::vector<int> links;
    };

    std::vector<Point> m_points;
    std::vector<Spot> m_spots;
};

} // namespace standin
