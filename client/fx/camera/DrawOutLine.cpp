#include "client/fx/camera/DrawOutLine.h"

#include "client/assets/AssetLoadManager.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/TypeRegistry.h"

#include <fmt/format.h>

namespace client {
namespace {

constexpr std::string_view BlurMat = "OutlineBlur";
constexpr std::string_view OutlineMat = "OutlineCompose";
// What the recolouring pass takes for empty.
constexpr Color Backdrop{1, 0, 1};

enum OutlinePass { Recolor, Compose };
enum BlurPass { Downsample, FirstAxis, SecondAxis };

std::string BundleOf(std::string_view material)
{
    return fmt::format("material/{0}.mat", ToLower(material));
}

} // namespace

void DrawOutLine::Describe(TypeBuilder<DrawOutLine>& type)
{
    using Self = DrawOutLine;
    type.Field("solidOutline", &Self::solidOutline).Field("outlineStrength", &Self::outlineStrength);
    type.Field("outlineColor", &Self::outlineColor).Field("downsampleAmount", &Self::downsampleAmount);
    type.Field("outlineSize", &Self::outlineSize).Field("outlineIterations", &Self::outlineIterations);
    type.Field("outlineUpscale", &Self::outlineUpscale).Field("mainCamera", &Self::m_mainCamera);
}

void DrawOutLine::OnCreated()
{
    m_outlineLayer = Layers::Index("OutLine");
    m_blurMaterial = AssetLoadManager::LoadAsset<Material>(BundleOf(BlurMat), BlurMat);
    m_outlineMaterial = AssetLoadManager::LoadAsset<Material>(BundleOf(OutlineMat), OutlineMat);
}

void DrawOutLine::OnDestroyed()
{
    for (const std::string_view material : {BlurMat, OutlineMat})
        AssetLoadManager::UnLoadAssetBundle(BundleOf(material));
}

void DrawOutLine::OnLateFrame()
{
    if (!m_mainCamera || m_curLayer != m_outlineLayer || !m_blurMaterial || !m_outlineMaterial)
        return;
    const IVec2 size = glm::max(IVec2(Vec2(Window::Size()) * outlineUpscale), 1);
    const std::shared_ptr<RenderTexture> recolored = Graphics::Temporary(size);
    Graphics::Blit(*RenderShapes(size), recolored.get(), *m_outlineMaterial, Recolor);

    m_outlineMaterial->SetColor("_OutlineCol", outlineColor);
    m_outlineMaterial->SetFloat("_GradientStrengthModifier", outlineStrength);
    m_outlineMaterial->SetFloat("_Solid", solidOutline ? 1 : 0);
    m_outlineMaterial->SetTexture("_BlurTex", Spread(*recolored));
    const std::shared_ptr<RenderTexture> rim = Graphics::Temporary(size);
    Graphics::Blit(*recolored, rim.get(), *m_outlineMaterial, Compose);
    Graphics::DrawOverlay(rim);
}

std::shared_ptr<RenderTexture> DrawOutLine::RenderShapes(IVec2 size) const
{
    Camera& camera = *m_mainCamera;
    const auto apply = [&](std::shared_ptr<RenderTexture> target, LayerMask mask, ClearMode mode,
                           Color back) {
        camera.SetTarget(std::move(target));
        camera.SetCullingMask(mask);
        camera.SetClearMode(mode);
        camera.SetBackground(back);
    };
    const std::tuple saved{camera.Target(), camera.CullingMask(), camera.GetClearMode(), camera.Background()};

    std::shared_ptr<RenderTexture> shapes = Graphics::Temporary(size, RenderTexture::FullDepth);
    apply(shapes, LayerMask::Only(m_outlineLayer), ClearMode::Color, Backdrop);
    camera.Render();
    std::apply(apply, saved);
    return shapes;
}

std::shared_ptr<RenderTexture> DrawOutLine::Spread(const RenderTexture& shapes) const
{
    const float step = std::ldexp(outlineSize, -downsampleAmount);
    const auto setStep = [&](float size) { m_blurMaterial->SetVector("_Parameter", {size, -size, 0, 0}); };
    std::shared_ptr<RenderTexture> spread = Graphics::Temporary(shapes.Size());
    const std::shared_ptr<RenderTexture> halfway = Graphics::Temporary(shapes.Size());

    setStep(step);
    Graphics::Blit(shapes, spread.get(), *m_blurMaterial, Downsample);
    for (int i = 0; i < outlineIterations; ++i) {
        setStep(step + static_cast<float>(i));
        Graphics::Blit(*spread, halfway.get(), *m_blurMaterial, FirstAxis);
        Graphics::Blit(*halfway, spread.get(), *m_blurMaterial, SecondAxis);
    }
    return spread;
}

} // namespace client
