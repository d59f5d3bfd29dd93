#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/DrawState.h"
#include "engine/ui/DisplayList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A layer's quads in screen pixels, grouped into few draw calls. What cannot be seen is left out.
class Batches {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    // What one draw call holds fixed.
    struct Style {
        std::shared_ptr<Texture> texture;
        Blend blend = Blend::Alpha;
        Rect clip{};

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        // Six a quad.
        std::vector<std::uint32_t> indices;
        // The box around each run of quads.
        std::vector<Rect> boxes;
    };

    explicit Batches(const DisplayLayer& layer);

    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    // In drawing order.
    const std::vector<Batch>& All() const { return m_batches; }

private:
    void Add(const DisplayItem& item, float pixelsPerUnit);
    void AddQuad(const Quad& quad, const DisplayItem& item, const PlaneMap& toScreen);
    void EndRun();

    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;

    // The latest quads, which are of one graphic and one style, and in no batch yet.
    Style m_runStyle;
    std::vector<std::uint32_t> m_runIndices;
    Rect m_runBox{};
};

} // namespace engine
