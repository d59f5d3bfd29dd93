#pragma once

#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace engine {

// The sun: it shines along its object's forward axis. A scene without one gets a plain daylight.
class Light final : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    // The share of its colour that a surface facing it gains.
    float Strength() const { return m_strength; }
    // A local light serves only the cameras below its parent, which then ignore the scene's sun and sky.
    bool IsLocal() const { return m_local; }
    void SetLocal(bool local) { m_local = local; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Color m_color;
    float m_strength = Lighting::SunStrength;
    bool m_local = false;
};

} // namespace engine
