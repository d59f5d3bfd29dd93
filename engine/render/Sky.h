#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

// A scene's backdrop, its ambient light and its haze, which has the colour of the horizon.
class Sky final : public Component, public Drawable {
public:
    static void Describe(TypeBuilder<Sky>& type);

    void Illuminate(Lighting& lighting) const;
    // The part of a screen, in fractions of it from its lower left corner, where the height of the line of
    // sight is above 0; it grows by those two across and upwards.
    static std::vector<Vec2> WhereAbove(float corner, float across, float upwards);

    void Enqueue(DrawQueue& queue) override;
    void Draw(const View& view) override;

    Color zenith = Color::FromBytes(74, 163, 240);
    Color horizon = Color::FromBytes(205, 234, 252);
    Color fromSky = Lighting().fromSky;
    Color fromGround = Lighting().fromGround;
    float hazeStart = 30;
    float hazeEnd = 160;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
