#pragma once

#include "client/core/Client.h"
#include "engine/base/Math.h"

#include <cmath>

// The paths of tweens, through numbers or through 2D or 3D points.
namespace client {

template <class T>
T OnceBezier(float t, const T& p0, const T& p1)
{
    return (1 - t) * p0 + t * p1;
}

template <class T>
T SecondaryBezier(float t, const T& p0, const T& p1, const T& p2)
{
    return OnceBezier(t, OnceBezier(t, p0, p1), OnceBezier(t, p1, p2));
}

// The control point that takes a curve from p0 to p2 through p1.
template <class T>
T GetPointC(const T& p0, const T& p1, const T& p2)
{
    const float d0 = glm::distance(p0, p1);
    const float d2 = glm::distance(p2, p1);
    if (d0 == 0 || d2 == 0)
        return p1;
    return p1 - std::sqrt(d0 * d2) / 2 * ((p0 - p1) / d0 + (p2 - p1) / d2);
}

} // namespace client
