#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Service.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Camera;
class Material;
class Object;
class RenderTexture;
class Texture;

enum class Quality { Low, Medium, High };

// What a quality level draws. The lower ones spare the processor, a software renderer's above all.
struct QualityLevel {
    // Of the window's width and height, for the main camera's picture on the screen.
    float renderScale;
    // For each pixel of a picture on the screen, on a graphics card.
    int samples;
    bool blobShadows;
    // Of the particles that an emitter would emit.
    double particleShare;
};

// Draws the frame. With a headless window every drawing call does nothing.
class Graphics : public Service<Graphics>, public Tracked {
public:
    // The height of the ground below an object, its own colliders aside.
    using GroundProbe = std::function<std::optional<float>(const Object&)>;

    Graphics();
    ~Graphics() override;

    static bool CanDraw();

    Quality GetQuality() const { return m_quality; }
    void SetQuality(Quality quality) { m_quality = quality; }
    const QualityLevel& Level() const;

    // Without a probe, shadows lie at the height of their objects.
    void SetGroundProbe(GroundProbe probe);

    // A null destination is the screen. The material's pass reads the source as its main texture.
    static void Blit(const Texture& source, RenderTexture* destination);
    static void Blit(const Texture& source, RenderTexture* destination, const Material& material,
                     int pass = 0);
    // Hands pass 0 four offsets, in the source's texels, at which to read it.
    static void BlitTaps(const Texture& source, RenderTexture* destination, const Material& material,
                         const std::array<Vec2, 4>& offsets);
    // A texture with whatever was last drawn into it, free for others once it is let go.
    static std::shared_ptr<RenderTexture> Temporary(IVec2 size, int depthBits = 0, int samples = 1);

    // These two last for the current frame. An overlay covers the screen, after every camera.
    static void DrawOverlay(std::shared_ptr<const Texture> texture);
    // Seen by the main camera while debug lines are switched on.
    static void DrawDebugLine(const Vec3& from, const Vec3& to, const Color& color);
    void ShowDebugLines(bool shown);

    void BeginFrame();
    void DrawFrame();
    // Draws the current frame, whether or not the engine does, and reads it back. Throws when headless.
    Bitmap Capture();

private:
    friend class Camera;

    struct State;

    void DrawCamera(const Camera& camera);
    // Into the bound target, of that size.
    void DrawView(const Camera& camera, IVec2 size);
    int ScreenSamples() const;

    std::unique_ptr<State> m_state;
    Quality m_quality = Quality::High;
};

} // namespace engine
