/*
 * Keeps the geometry of each display layer in a buffer and draws it with one of two programs,
 * plain or textured. CanvasPainter::Enqueue picks the layers that belong to the view, has Show
 * refresh the Layer at the same index, and lets that add itself to the queue. Show has to come
 * before a Layer's Enqueue and Draw, as it sets the root, the order and the calls they use.
 */
#include "engine/ui/draw/CanvasPainter.h"

#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GeometryBuffer.h"
#include "engine/ui/draw/Batches.h"

#include <cstddef>
#include <utility>

namespace engine {
namespace {

// Positions are window pixels, scaled here to the range -1 to 1: in a window 800 wide, an x of 400
// becomes 0. The colour can be flat because all four corners of a quad carry the same one.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 pixelUv;
flat out vec4 pixelColor;
void main() {
    pixelUv = uv;
    pixelColor = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* PlainSource = R"(
flat in vec4 pixelColor;
out vec4 result;
void main() { result = pixelColor; })";

// The bias keeps pictures sharp that are shown a little below their size.
constexpr const char* TexturedSource = R"(
uniform sampler2D picture;
in vec2 pixelUv;
flat in vec4 pixelColor;
out vec4 result;
void main() { result = texture(picture, pixelUv, -0.6) * pixelColor; })";

std::vector<VertexAttribute> VertexLayout()
{
    using Type = VertexAttribute::Type;
    // Listed in the order of the locations in VertexSource. The colour is four bytes here and a
    // vec4 there.
    return {{2, Type::Float, offsetof(Batches::Vertex, position)},
            {2, Type::Float, offsetof(Batches::Vertex, uv)},
            {4, Type::Byte, offsetof(Batches::Vertex, color)}};
}

bool IsDrawnIn(const Canvas& root, const View& view)
{
    // A canvas with a camera is drawn for that camera alone. Without one, it appears in any view
    // that has no target of its own and includes the canvas's layer.
    if (const Handle<Camera> camera = root.GetCamera())
        return camera.Get() == &view.camera;
    return !view.camera.Target() && view.layers.Has(root.Owner().Layer());
}

} // namespace

class CanvasPainter::Layer final : public Drawable {
public:
    explicit Layer(CanvasPainter& painter) : m_painter(painter) {}

    void Show(const DisplayLayer& layer, std::uint64_t revision)
    {
        m_sortingOrder = layer.sortingOrder;
        m_root = layer.root;
        if (std::exchange(m_revision, revision) == revision)
            return;

        const Batches batches(layer);
        std::vector<std::uint32_t> indices;
        m_calls.clear();
        for (const Batches::Batch& batch : batches.All()) {
            // The size is read before the indices are joined on, so it is where this batch starts:
            // batches of 12 and 6 indices start at 0 and 12.
            m_calls.push_back({batch.style, indices.size(), batch.indices.size()});
            indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
        }
        m_geometry.Upload(batches.Vertices(), indices);
    }

    void Enqueue(DrawQueue& queue) override
    {
        const float depth = queue.GetView().DepthOf(m_root->GetTransform().Position());
        queue.Add(*this, {Stage::Transparent, m_sortingOrder, depth});
    }

    void Draw(const View& view) override
    {
        const Vec2 screenSize(Window::Size());
        // Clips are in window pixels, but the view may differ in size. With a window 800 wide and
        // a view of 400, a clip from 200 to 600 becomes 100 to 300.
        const Vec2 toTarget = Vec2(view.size) / screenSize;
        for (const Call& call : m_calls) {
            const Batches::Style& style = call.style;
            Program& program = style.texture ? m_painter.m_textured : m_painter.m_plain;
            program.Use();
            // Set for each call, since calls may alternate between the programs and each has its
            // own uniforms.
            program.Set("screenSize", screenSize);
            if (style.texture)
                program.SetTexture("picture", 0, style.texture.get());
            const Rect scissor{style.clip.min * toTarget, style.clip.max * toTarget};
            DrawState{.blend = style.blend, .scissor = scissor}.Apply();
            m_geometry.Draw(call.firstIndex, call.indexCount);
        }
    }

private:
    struct Call {
        Batches::Style style;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    CanvasPainter& m_painter;
    Handle<Canvas> m_root;
    int m_sortingOrder = 0;
    std::uint64_t m_revision = 0;
    GeometryBuffer m_geometry{VertexLayout()};
    std::vector<Call> m_calls;
};

CanvasPainter::CanvasPainter() : m_plain(VertexSource, PlainSource), m_textured(VertexSource, TexturedSource)
{
    SetShown(true);
}

// Defined here because deleting the layers needs the complete Layer type, which the header only
// declares.
CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::Enqueue(DrawQueue& queue)
{
    const std::uint64_t revision = DisplayList::Get().Revision();
    const std::vector<DisplayLayer>& layers = DisplayList::Get().Layers();
    // Slots go by index. Shrinking destroys the surplus layers, and new slots stay null until
    // first drawn.
    m_layers.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].root || !IsDrawnIn(*layers[i].root, queue.GetView()))
            continue;
        if (!m_layers[i])
            m_layers[i] = std::make_unique<Layer>(*this);
        m_layers[i]->Show(layers[i], revision);
        m_layers[i]->Enqueue(queue);
    }
}

} // namespace engine
