/*
 * Lets a texture be drawn into through framebuffers that are made on first use. With one sample,
 * drawing goes straight into the texture. With more, it goes into a second, multisampled
 * framebuffer, and EndDrawing resolves the colour into the texture, so Read finds a new picture
 * only after that call.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Graphics.h"
#include "engine/render/gl/DrawState.h"
#include "engine/render/gl/Target.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {

namespace {

// Every OpenGL ES 3.0 device has this many.
constexpr int MaxSamples = 4;

} // namespace

RenderTexture::RenderTexture(IVec2 size, int depthBits, int samples)
    : Texture(size, DeviceOnly{}), m_depthBits(depthBits), m_samples(std::clamp(samples, 1, MaxSamples))
{}

Bitmap RenderTexture::Read()
{
    if (!Graphics::CanDraw())
        return Bitmap(Size());
    BindResolved();
    return ReadTarget(Size());
}

void RenderTexture::BeginDrawing()
{
    // Needed with several samples too, as it creates the framebuffer that EndDrawing resolves
    // into.
    BindResolved();
    if (m_samples > 1)
        BindSampled();
}

void RenderTexture::EndDrawing()
{
    if (m_samples == 1)
        return;
    DrawState().Apply();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampled.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved.Name());
    const IVec2 size = Size();
    // Resolving samples demands equal rectangles on both sides. Only colour is carried over, not
    // depth.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTexture::BindResolved()
{
    const bool fresh = m_resolved.Ensure();
    BindTarget(m_resolved.Name(), Size());
    // Attachments stay with a framebuffer, so they are set up just once.
    if (!fresh)
        return;
    Bind(0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, DeviceName(), 0);
    // Depth goes to the framebuffer that is drawn into; with several samples that is the other
    // one.
    FinishFramebuffer(m_samples == 1);
}

void RenderTexture::BindSampled()
{
    const bool fresh = m_sampled.Ensure();
    BindTarget(m_sampled.Name(), Size());
    if (!fresh)
        return;
    Attach(m_sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    FinishFramebuffer(true);
}

void RenderTexture::Attach(GlObject& buffer, unsigned format, unsigned attachment) const
{
    buffer.Ensure();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // Zero samples mean plain storage, which a depth buffer beside the texture itself must have:
    // attachments with differing sample counts make a framebuffer incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples > 1 ? m_samples : 0, format, Size().x,
                                     Size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void RenderTexture::FinishFramebuffer(bool drawnInto)
{
    // More than 16 bits get 24; 1 to 16 get 16.
    if (drawnInto && m_depthBits > 0)
        Attach(m_depth, m_depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics device cannot draw into such a texture");
    // New storage has undefined contents until it is cleared.
    ClearTarget(Color::Clear);
}

} // namespace engine
