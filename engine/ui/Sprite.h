#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Color.h"
#include "engine/ui/Edges.h"

#include <memory>
#include <optional>

namespace engine {

class AssetLibrary;
class Texture;

// A picture for an Image, with the borders that keep their shape when it is stretched.
class Sprite final : public Asset {
public:
    // The borders are in pixels, and the density is pixels per canvas unit.
    explicit Sprite(std::shared_ptr<Texture> texture, const Edges& borders = {}, float density = 1);

    // A stored sprite reads as a Sprite or a Texture, and a plain picture as a Sprite without borders.
    static void AddDecoders(AssetLibrary& assets);

    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    // Both in canvas units.
    Vec2 Size() const;
    const Edges& Borders() const { return m_borders; }
    // The colour of the part within the borders, when it has but one.
    const std::optional<Color>& PlainMiddle() const { return m_plainMiddle; }
    float AlphaAt(Vec2 uv) const;

private:
    std::shared_ptr<Texture> m_texture;
    Edges m_borders;
    float m_density;
    std::optional<Color> m_plainMiddle;
};

} // namespace engine
