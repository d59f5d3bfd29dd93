/*
 * Previews a template from an asset bundle. The constructor starts the load; once it has finished,
 * Load creates the model under the camera, turns it, measures it and derives its distance from the
 * wanted view angle. The base class decides when to load, show, hide and release.
 */
#include "client/fx/preview/PrefabRenderObject.h"

#include "client/assets/AssetLoadManager.h"
#include "client/fx/InstantiateLoaded.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/input/PointerHandlers.h"

namespace client {
namespace {

// Null unless the model's root has a material with a main texture.
std::shared_ptr<Material> TexturedMaterial(const Transform& model)
{
    const Handle<MeshRenderer> renderer = model.GetComponent<MeshRenderer>();
    const std::shared_ptr<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
    return material && material->HasProperty(Material::MainTexture) ? material : nullptr;
}

} // namespace

PrefabRenderObject::PrefabRenderObject(const std::string& assetName, const std::string& assetBundlePath,
                                       UIModelCamera& camera, const RenderPose& pose, bool cfgRotation,
                                       float angle)
    : RenderObject(assetName, camera, pose),
      m_operation(AssetLoadManager::LoadAssetAsync<Template>(assetBundlePath, assetName)),
      m_cfgRotation(cfgRotation), m_angle(angle)
{}

void PrefabRenderObject::SetOrient(const PointerEventData& eventData, float speed)
{
    // Multiplying from the left turns the model about the world's up axis, however it is tilted.
    if (m_renderRoot)
        m_renderRoot->SetRotation(AngleAxis(eventData.delta.x * speed, Axis::Up) * m_renderRoot->Rotation());
}

void PrefabRenderObject::SetTexture()
{
    if (m_texture && m_renderRoot)
        if (const std::shared_ptr<Material> material = TexturedMaterial(*m_renderRoot))
            material->SetTexture(Material::MainTexture, m_texture);
}

bool PrefabRenderObject::Load()
{
    m_loaded = m_operation->IsDone();
    if (!m_loaded)
        return false;
    const Handle<Object> model = InstantiateLoaded(*m_operation, &m_parentRoot->Owner());
    if (!model) {
        // Reports a missing template as loaded, which stops the polling. Being hidden, the preview
        // starts to use up its lifetime; Present has no model to touch.
        Hide();
        return true;
    }

    m_renderRoot = &model->GetTransform();
    // Has to come before the measuring, since the size is taken from world bounds, which change
    // with the rotation.
    m_renderRoot->SetRotation(Orientation());
    const Vec3 size = SizeOf(*model);
    // With a largest side of 2, an angle of 45 degrees gives a distance of 2, and 30 degrees gives
    // about 3.46. The angle must lie between 0 and 90, as the tangent of 0 leaves no finite
    // distance.
    Frame(size.y, std::max({size.x, size.y, size.z}) / std::tan(glm::radians(m_angle)));
    // Remembered so that SetTexture can restore it after the material was given another one.
    if (const std::shared_ptr<Material> material = TexturedMaterial(*m_renderRoot))
        m_texture = material->GetTexture(Material::MainTexture);
    return true;
}

void PrefabRenderObject::Present(bool shown)
{
    if (!m_renderRoot)
        return;
    // Also while hidden, since a panel may activate the model by itself.
    m_renderRoot->SetRotation(Orientation());
    m_renderRoot->SetPosition(Position());
    m_renderRoot->Owner().SetActive(shown);
}

void PrefabRenderObject::Release()
{
    m_loaded = false;
    // The operation is null from here on. That holds because Dispose calls Release only once and
    // Update does not call Load after disposal.
    std::exchange(m_operation, nullptr)->Unload();
    if (m_renderRoot)
        std::exchange(m_renderRoot, nullptr)->Owner().Destroy();
}

Quat PrefabRenderObject::Orientation() const
{
    // The same field is read in two ways: as Euler angles, or as a vector that bends the facing
    // direction.
    return m_cfgRotation ? FromEuler(rotation) : LookRotation(Facing());
}

} // namespace client
