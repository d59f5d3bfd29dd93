#pragma once

#include "engine/render/Texture.h"

namespace engine {

// A texture to draw into. It starts out clear and keeps its alpha.
class RenderTexture final : public Texture {
public:
    static constexpr int FullDepth = 24;

    // Without depth bits it has no depth buffer. More than one sample smooths the edges that cameras draw.
    explicit RenderTexture(IVec2 size, int depthBits = 0, int samples = 1);

    int DepthBits() const { return m_depthBits; }
    int Samples() const { return m_samples; }
    bool IsPremultiplied() const override { return true; }

    // Clear when nothing can be drawn.
    Bitmap Read();

    // What is drawn between these two goes into the texture.
    void BeginDrawing();
    void EndDrawing();

private:
    void BindResolved();
    void BindSampled();
    void Attach(GlObject& buffer, unsigned format, unsigned attachment) const;
    void FinishFramebuffer(bool drawnInto);

    int m_depthBits;
    int m_samples;
    GlObject m_resolved{GlObject::Kind::Framebuffer};
    GlObject m_sampled{GlObject::Kind::Framebuffer};
    GlObject m_sampledColor{GlObject::Kind::Renderbuffer};
    GlObject m_depth{GlObject::Kind::Renderbuffer};
};

} // namespace engine
