/*
 * Pairs a clone of a camera object with its own texture and its own map of previews, and ties
 * their lifetimes together.
 */
#include "client/fx/preview/RenderRootObject.h"

#include "client/fx/preview/UIModelCamera.h"
#include "engine/render/RenderTexture.h"

namespace client {

// m_slot is filled from m_root, so m_root must stay declared before it in the class.
RenderRootObject::RenderRootObject(const Object& original, const Vec3& position, bool renderOneTime,
                                   bool highTex, float xAngle)
    : m_root(&original.Instantiate(original.Parent())),
      m_renderTex(highTex ? std::make_shared<RenderTexture>(IVec2(512), RenderTexture::FullDepth)
                          : std::make_shared<RenderTexture>(IVec2(256), 16)),
      m_slot{m_root->GetComponent<UIModelCamera>(), nullptr}
{
    Activate();
    m_root->GetTransform().SetPosition(position);
    m_root->GetTransform().SetEuler({xAngle, 0, 0});
    ModelCamera().renderOneTime = renderOneTime;
    ModelCamera().Cam()->SetTarget(m_renderTex);
}

RenderRootObject::~RenderRootObject()
{
    // Previews go first, while the camera object that they were made for still exists. The root is
    // tested because it may have been destroyed already.
    m_renderDic.Clear();
    if (m_root)
        m_root->Destroy();
}

std::shared_ptr<RenderObject> RenderRootObject::Current() const
{
    return m_slot.current ? m_slot.current->shared_from_this() : nullptr;
}

std::shared_ptr<RenderObject> RenderRootObject::Show(const std::string& key, const RenderPose& pose,
                                                     const RenderObjectMap::Factory& make)
{
    return m_renderDic.Show(m_slot, key, pose, make);
}

void RenderRootObject::Hide()
{
    // The slot keeps its current preview, so a later Show of the same key finds it in the map and
    // poses it again instead of making another.
    m_root->SetActive(false);
    if (m_slot.current)
        m_slot.current->Hide();
}

} // namespace client
