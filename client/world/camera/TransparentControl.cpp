/*
 * Swaps the materials of renderers that stand between its own position and a watched player for
 * copies that fade, and gives the originals back once the line is clear. Every frame OnFrame
 * clears the mark on each entry of m_transparentDic, FindOccluders casts along the line and Mark
 * sets the mark again or adds an entry, and entries left unmarked are restored and dropped. Work
 * starts only after SetTarget has named the player.
 */
#include "client/world/camera/TransparentControl.h"

#include "client/world/EntityManager.h"
#include "client/world/controls/PlayerInputCompoment.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"

namespace client {
namespace {

constexpr std::string_view FadingShader = "Scene/OcclusionTransparent";

} // namespace

void TransparentControl::SetTarget(PlayerEntity& entity, float height)
{
    m_entity = &entity;
    m_height = height;
}

std::vector<Handle<Renderer>> TransparentControl::Faded() const
{
    std::vector<Handle<Renderer>> faded;
    for (const TransparentParam& param : m_transparentDic)
        faded.push_back(param.renderer);
    return faded;
}

void TransparentControl::OnFrame()
{
    if (!m_entity)
        return;
    const Handle<PlayerEntity> me = EntityManager::MainPlayer();
    const Handle<PlayerInputCompoment> input = me ? me->GetCompoment<PlayerInputCompoment>() : nullptr;
    // Returning early leaves the list untouched, so whatever is faded keeps its present alpha
    // until the input is there again.
    if (!input)
        return;
    for (TransparentParam& param : m_transparentDic) {
        param.isTransparent = false;
        Fade(param);
    }
    // Without the search no mark is set again, so a lock or the target's death restores every
    // faded renderer in this same frame.
    if (!input->isLock && !m_entity->IsDead())
        FindOccluders();
    // What no longer stands in the way looks as it did.
    std::erase_if(m_transparentDic, [](const TransparentParam& param) {
        if (param.isTransparent)
            return false;
        if (param.renderer)
            param.renderer->SetMaterials(param.original);
        return true;
    });
}

void TransparentControl::Fade(TransparentParam& param) const
{
    for (const std::shared_ptr<Material>& material : param.materials) {
        // Once for each material, so that what has more of them fades sooner.
        param.currentFadeTime += Time::Delta();
        Color color = material->GetColor(Material::MainColor);
        // With the defaults and one material, half a second gives Lerp(1, 0.2, 0.5), an alpha of
        // 0.6.
        color.a = Lerp(1.0f, destTransparent, Clamp01(param.currentFadeTime / fadeInTime));
        material->SetColor(Material::MainColor, color);
    }
}

void TransparentControl::FindOccluders()
{
    const Vec3 from = GetTransform().Position();
    const Vec3 to = m_entity->Position() + Vec3(0, m_height, 0);
    const float distance = glm::distance(from, to);
    // Guards the division that makes the ray's direction a unit vector.
    if (distance <= 0)
        return;
    for (const RayHit& hit :
         Physics::RaycastAll({from, (to - from) / distance}, distance, m_transparentLayer)) {
        if (!hit.collider)
            continue;
        for (const Handle<Renderer>& renderer : hit.collider->Owner().GetComponentsInChildren<Renderer>())
            if (renderer)
                Mark(*renderer);
    }
}

void TransparentControl::Mark(Renderer& renderer)
{
    const auto found =
        std::ranges::find(m_transparentDic, Handle<Renderer>(&renderer), &TransparentParam::renderer);
    // A renderer reached through two colliders ends up here the second time; copying again would
    // record the fading copies as its originals.
    if (found != m_transparentDic.end()) {
        found->isTransparent = true;
        return;
    }
    const Shader* shader = Shader::Find(FadingShader);
    if (!shader)
        return;
    TransparentParam& param = m_transparentDic.emplace_back();
    param.renderer = &renderer;
    param.original = renderer.Materials();
    for (const std::shared_ptr<Material>& material : param.original) {
        // The alpha is written into the material itself, so fading a shared one would also fade
        // other renderers that use it.
        auto copy = std::make_shared<Material>(*material);
        copy->SetShader(*shader);
        param.materials.push_back(std::move(copy));
    }
    renderer.SetMaterials(param.materials);
}

} // namespace client
