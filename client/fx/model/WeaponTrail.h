#pragma once

#include "client/core/Client.h"
#include "engine/scene/Curve.h"

namespace engine {
class Material;
}

namespace client {

struct WeaponTrailSettings : Component {
    static void Describe(TypeBuilder<WeaponTrailSettings>& type);

    bool emit = true;
    float emitTime = 1;
    float lifeTime = 1;
    float destroyTime = 0.2f;
    int uStep = 4;
    int vStep = 4;
    std::vector<Color> colors;
    Handle<Transform> baseTransform;
    Handle<Transform> tipTransform;
    bool autoDestruct = true;
    Curve uvCurve{{{0, 0}, {1, 1}}};
    std::shared_ptr<Material> material;
};

// Sets up the mesh for a trail between two points of a weapon. Nothing fills that mesh.
class WeaponTrail final : public WeaponTrailSettings {
private:
    void OnFirstFrame() override;
};

// Leaves a new trail in the scene whenever its weapon is activated.
class WeaponTrailCreator final : public WeaponTrailSettings {
private:
    void OnEnabled() override;
};

} // namespace client
