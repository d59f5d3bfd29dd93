/*
 * Holds the sampling settings of a map as plain public fields and registers each of them by name
 * with the type registry.
 */
#pragma once

#include "client/core/Client.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeRegistry.h"

namespace client {

// What a map's author set for sampling its ways; the game itself reads none of it.
class NavmeshMap final : public Component {
public:
    // The strings are the names the registry knows the fields by, so they are separate from the
    // member names and keep their spelling if a member is renamed.
    static void Describe(TypeBuilder<NavmeshMap>& type)
    {
        type.Field("sceneid", &NavmeshMap::sceneid)
            .Field("cellsize", &NavmeshMap::cellsize)
            .Field("cellheight", &NavmeshMap::cellheight)
            .Field("maxheight", &NavmeshMap::maxheight)
            .Field("rayheight", &NavmeshMap::rayheight)
            .Field("isshowray", &NavmeshMap::isshowray)
            .Field("isshowoffect", &NavmeshMap::isshowoffect)
            .Field("agentheight", &NavmeshMap::agentheight)
            .Field("offectY", &NavmeshMap::offectY);
    }

    // These initial values stand for whichever fields are not set afterwards.
    int sceneid = 0;
    float cellsize = 0.5f;
    float cellheight = 0.5f;
    float maxheight = 6;
    float rayheight = 10;
    bool isshowray = false;
    bool isshowoffect = false;
    float agentheight = 0.5f;
    float offectY = 0.01f;
};

} // namespace client
