/*
 * Draws the frame from the cameras, drawables and skies listed in the shared world. BeginFrame
 * empties the overlays and debug lines, code then adds new ones, and DrawFrame sorts the cameras
 * and sends each through DrawCamera, which picks size, samples and filters, and DrawView, which
 * clears and runs a DrawQueue. Pictures that cannot go straight to their target pass through a
 * pool of temporary textures. Overlays come last, and Capture runs the same path before reading
 * the screen.
 */
#include "engine/render/Graphics.h"

#include "engine/base/Log.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawKit.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/Target.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// By quality level: Low, Medium, High. Stretching a smaller picture over the screen costs a software renderer
// about what a third of the screen's pixels would, so only the lowest level draws one.
constexpr QualityLevel Levels[] = {
    {.renderScale = 0.5f, .samples = 1, .blobShadows = false, .particleShare = 0.5},
    {.renderScale = 1, .samples = 2, .blobShadows = true, .particleShare = 0.75},
    {.renderScale = 1, .samples = 4, .blobShadows = true, .particleShare = 1},
};
// A temporary texture that nobody has asked for in this many frames is freed.
constexpr int IdleFrames = 60;

// Null is the screen.
template <class Function>
void DrawInto(RenderTexture* target, Function draw)
{
    if (target)
        target->BeginDrawing();
    else
        BindTarget(0, Window::Size());
    draw();
    if (target)
        target->EndDrawing();
}

bool ClearsColor(const Camera& camera)
{
    return camera.GetClearMode() == ClearMode::Sky || camera.GetClearMode() == ClearMode::Color;
}

// A sky is drawn only above the horizon, and has the horizon's colour below it.
Color BackgroundOf(const Camera& camera)
{
    const std::vector<Sky*>& skies = RenderWorld::Get().skies;
    // The last sky in the list wins. Without one, a camera that clears to the sky falls back to
    // its own background.
    if (camera.GetClearMode() == ClearMode::Sky && !skies.empty())
        return skies.back()->horizon.WithAlpha(1);
    return camera.Background();
}

std::vector<ImageFilter*> FiltersOf(const Camera& camera)
{
    std::vector<ImageFilter*> filters;
    // Filters run in the order of the object's components.
    for (Component* component : camera.Owner().Components())
        if (auto* filter = dynamic_cast<ImageFilter*>(component); filter && component->IsRunning())
            filters.push_back(filter);
    return filters;
}

void DrawLines(const View& view, const std::vector<Vertex>& ends)
{
    // Each vertex is used once, in order, so every two in a row make a line.
    std::vector<std::uint32_t> indices(ends.size());
    std::iota(indices.begin(), indices.end(), 0);
    DrawKit& kit = DrawKit::Get();
    kit.Scratch().Upload(ends, indices);
    kit.Begin(kit.Blended(), 0, {&view});
    kit.Scratch().Draw(0, indices.size(), Topology::Lines);
}

} // namespace

struct Graphics::State {
    struct Pooled {
        std::shared_ptr<RenderTexture> texture;
        int idleFrames = 0;
    };

    RenderWorld world;
    DrawKit kit;
    bool software = CanDraw() && IsSoftwareDevice();
    std::vector<Pooled> temporaries;
    std::vector<std::shared_ptr<const Texture>> overlays;
    std::vector<Vertex> debugLines;
    bool showDebugLines = false;
};

Graphics::Graphics() : m_state(std::make_unique<State>()) {}

Graphics::~Graphics() = default;

bool Graphics::CanDraw()
{
    return Exists() && Window::Get().CanDraw();
}

void Graphics::SetGroundProbe(GroundProbe probe)
{
    m_state->world.groundProbe = std::move(probe);
}

void Graphics::Blit(const Texture& source, RenderTexture* destination)
{
    Blit(source, destination, Material("Image/Copy"));
}

void Graphics::Blit(const Texture& source, RenderTexture* destination, const Material& material, int pass)
{
    if (CanDraw())
        DrawInto(destination, [&] { DrawKit::Get().Cover(material, pass, &source); });
}

void Graphics::BlitTaps(const Texture& source, RenderTexture* destination, const Material& material,
                        const std::array<Vec2, 4>& offsets)
{
    // The copy keeps the offsets out of the caller's material.
    Material tapping = material;
    tapping.SetVector("_Taps01", {offsets[0], offsets[1]});
    tapping.SetVector("_Taps23", {offsets[2], offsets[3]});
    Blit(source, destination, tapping);
}

std::shared_ptr<RenderTexture> Graphics::Temporary(IVec2 size, int depthBits, int samples)
{
    // Making one is cheap until it is drawn into, and settles what size and samples come to.
    auto wanted = std::make_shared<RenderTexture>(size, depthBits, samples);
    std::vector<State::Pooled>& pool = Get().m_state->temporaries;
    for (auto& [texture, idleFrames] : pool) {
        // A count of one means that only the pool still holds the texture. Holding on to the
        // returned pointer is what keeps others from drawing into it.
        if (texture.use_count() == 1 && texture->Size() == wanted->Size() &&
            texture->DepthBits() == depthBits && texture->Samples() == wanted->Samples()) {
            idleFrames = 0;
            return texture;
        }
    }
    pool.push_back({wanted});
    return wanted;
}

void Graphics::DrawOverlay(std::shared_ptr<const Texture> texture)
{
    if (texture)
        Get().m_state->overlays.push_back(std::move(texture));
}

void Graphics::DrawDebugLine(const Vec3& from, const Vec3& to, const Color& color)
{
    State& state = *Get().m_state;
    if (state.showDebugLines)
        for (const Vec3& end : {from, to})
            state.debugLines.push_back({.position = end, .color = Pixel::From(color)});
}

void Graphics::ShowDebugLines(bool shown)
{
    m_state->showDebugLines = shown;
}

void Graphics::BeginFrame()
{
    m_state->overlays.clear();
    m_state->debugLines.clear();
    // Textures in use age as well, but dropping one here only ends the pool's share: whoever holds
    // it keeps it. One last asked for in some frame leaves the pool at the 61st BeginFrame after
    // that.
    for (State::Pooled& pooled : m_state->temporaries)
        ++pooled.idleFrames;
    std::erase_if(m_state->temporaries,
                  [](const State::Pooled& pooled) { return pooled.idleFrames > IdleFrames; });
}

void Graphics::DrawFrame()
{
    if (!CanDraw())
        return;
    // Handles in a list of their own, since drawing may run code that destroys cameras or changes
    // the world's list; each is tested again before use.
    std::vector<Handle<Camera>> cameras(m_state->world.cameras.begin(), m_state->world.cameras.end());
    std::ranges::stable_sort(
        cameras, {}, [](const auto& camera) { return std::pair(!camera->Target(), camera->Order()); });

    bool screenBegun = false;
    // Clears the screen once, ahead of the first camera that draws to it, because cameras that
    // clear only depth or nothing build on what is there. The call after the loop covers a frame
    // without screen cameras.
    const auto beginScreen = [&] {
        if (!std::exchange(screenBegun, true))
            DrawInto(nullptr, [] { ClearTarget(Color::Black); });
    };
    for (const Handle<Camera>& camera : cameras) {
        if (camera && !camera->Target())
            beginScreen();
        if (camera)
            Guarded("drawing", [&] { DrawCamera(*camera); });
    }
    beginScreen();
    for (const std::shared_ptr<const Texture>& overlay : m_state->overlays)
        Blit(*overlay, nullptr, Material("Image/Overlay"));
}

const QualityLevel& Graphics::Level() const
{
    // The table must keep the order of the Quality values.
    return Levels[static_cast<int>(m_quality)];
}

int Graphics::ScreenSamples() const
{
    return m_state->software ? 1 : Level().samples;
}

void Graphics::DrawCamera(const Camera& camera)
{
    // Holds the target for the whole call, even if a filter gives the camera another.
    const std::shared_ptr<RenderTexture> target = camera.Target();
    const std::vector<ImageFilter*> filters =
        ClearsColor(camera) ? FiltersOf(camera) : std::vector<ImageFilter*>();
    const bool screen = !target && ClearsColor(camera);
    const int samples = screen ? ScreenSamples() : 1;
    // Only the scene that the game looks through; an interface drawn by a camera of its own stays sharp.
    const IVec2 size = screen && Camera::Main().Get() == &camera
                           ? glm::max(IVec2(Vec2(camera.PixelSize()) * Level().renderScale + 0.5f), 1)
                           : camera.PixelSize();
    // Without filters, extra samples or scaling there is nothing to resolve or stretch, so the
    // detour through a texture is spared.
    if (filters.empty() && samples == 1 && size == camera.PixelSize()) {
        DrawInto(target.get(), [&] { DrawView(camera, size); });
        return;
    }

    std::shared_ptr<RenderTexture> picture = Temporary(size, RenderTexture::FullDepth, samples);
    DrawInto(picture.get(), [&] { DrawView(camera, size); });
    // The copy also stretches a smaller picture to the size of its destination.
    if (filters.empty())
        Blit(*picture, target.get());
    for (ImageFilter* filter : filters) {
        const std::shared_ptr<RenderTexture> next =
            filter == filters.back() ? target : Temporary(picture->Size());
        filter->FilterImage(*picture, next.get());
        // Letting go of the old picture returns it to the pool, so a long chain of filters can
        // take turns with a few textures.
        picture = next;
    }
}

void Graphics::DrawView(const Camera& camera, IVec2 size)
{
    // Clearing without a colour leaves the picture of earlier cameras in place and resets only the
    // depth.
    if (camera.GetClearMode() != ClearMode::Nothing)
        ClearTarget(ClearsColor(camera) ? std::optional(BackgroundOf(camera)) : std::nullopt);
    // The queue keeps a reference to the view, so the view must be declared first and outlive it.
    const View view(camera, size);
    DrawQueue queue(view);
    const std::vector<Drawable*>& drawables = m_state->world.drawables;
    // By index, since a canvas that brings itself up to date may show or hide others.
    for (std::size_t i = 0; i < drawables.size(); ++i) // NOLINT(modernize-loop-convert)
        drawables[i]->Enqueue(queue);
    queue.Draw();
    // After the queue, so that the lines blend over the finished scene.
    if (!m_state->debugLines.empty() && Camera::Main().Get() == &camera)
        DrawLines(view, m_state->debugLines);
}

Bitmap Graphics::Capture()
{
    if (!CanDraw())
        throw std::logic_error("a headless window has no picture");
    // The overlays and debug lines last until the next BeginFrame, so a frame that was already
    // drawn can be drawn again with them.
    DrawFrame();
    BindTarget(0, Window::Size());
    Bitmap picture = ReadTarget(Window::Size());
    // Blending may leave any alpha on the screen; the picture is returned opaque.
    for (Pixel& pixel : picture.Pixels())
        pixel.a = 255;
    return picture;
}

} // namespace engine
