#pragma once

#include "client/world/PlayerEntity.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace client {

// On the main camera: fades whatever stands between it and a player.
class TransparentControl final : public Component {
public:
    // The height is that of the point to keep in sight, above the player's feet.
    void SetTarget(PlayerEntity& entity, float height);

    // What is faded at the moment.
    std::vector<Handle<Renderer>> Faded() const;

    float destTransparent = 0.2f;
    float fadeInTime = 1;

private:
    struct TransparentParam {
        Handle<Renderer> renderer;
        // The renderer's own, and the copies that it fades with meanwhile.
        MaterialList original;
        MaterialList materials;
        float currentFadeTime = 0;
        // Still in the way.
        bool isTransparent = true;
    };

    void OnFrame() override;
    void Fade(TransparentParam& param) const;
    void FindOccluders();
    void Mark(Renderer& renderer);

    Handle<PlayerEntity> m_entity;
    float m_height = 0;
    // What may stand in the way: all but players and what lies on the map.
    const LayerMask m_transparentLayer =
        LayerMask::All().Without(Layers::Index("Player")).Without(Layers::Index("NPC"));
    std::vector<TransparentParam> m_transparentDic;
};

} // namespace client
