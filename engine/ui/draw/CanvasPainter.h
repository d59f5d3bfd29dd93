#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/gl/Program.h"

#include <memory>
#include <vector>

namespace engine {

// Hands each layer of the display list to its canvas's camera, at the layer's sorting order. The geometry
// stays on the device until the list changes.
class CanvasPainter final : public Drawable {
public:
    CanvasPainter();
    ~CanvasPainter() override;

    void Enqueue(DrawQueue& queue) override;

private:
    class Layer;

    Program m_plain;
    Program m_textured;
    std::vector<std::unique_ptr<Layer>> m_layers;
};

} // namespace engine
