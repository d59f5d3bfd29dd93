/*
 * Assembles a preview under one root object from up to three parts: an observer template, a prop
 * template and an entity made from a net object. The constructor starts the loads, and Update
 * polls them until all parts are done, after which the root follows the active state of its
 * target. The manager updates the models in its list and drops them when the scene is left.
 */
#include "client/fx/preview/ClientModel.h"

#include "client/assets/AssetLoadManager.h"
#include "client/core/GameEventManager.h"
#include "client/fx/InstantiateLoaded.h"
#include "client/fx/preview/UIModel.h"
#include "client/world/BaseEntity.h"
#include "client/world/EntityManager.h"

namespace client {

void PropPlacement::ApplyTo(Transform& prop) const
{
    prop.SetLocalPosition(position);
    prop.SetLocalRotation(FromEuler(rotation) * prop.LocalRotation());
    prop.SetLocalScale(scale);
}

// An empty asset name counts as done from the start and leaves the operation null; Finish tests
// isDone first and so never touches it.
ClientModel::Piece::Piece(const ClientModelAssetBundleInfo& info)
    : isDone(info.assetName.empty()),
      operation(isDone ? nullptr
                       : AssetLoadManager::LoadAssetAsync<Template>(info.bundlePath, info.assetName))
{}

bool ClientModel::Piece::Finish(Object& root)
{
    if (isDone || !operation->IsDone())
        return false;
    // Set before the object is made, so a load that yields nothing also ends the wait. Finish then
    // returns false and the object stays unbound.
    isDone = true;
    object = InstantiateLoaded(*operation, &root);
    return static_cast<bool>(object);
}

ClientModel::ClientModel(const std::string& name, Handle<Transform> target,
                         const ClientModelAssetBundleInfo& observer,
                         const std::shared_ptr<KzNetObject>& object, const ClientModelAssetBundleInfo& normal)
    : m_modelRoot(&Object::Create(name, &ClientModelManager::Self().Owner())), m_targetTransform(target),
      m_observer(observer), m_normal(normal)
{
    constexpr Vec3 Spacing{0, 10, 0};
    // Moves the manager's shared position as well, so each model stands 10 above the one before:
    // the first at a height of 110, the next at 120.
    m_modelRoot->GetTransform().SetPosition(ClientModelManager::Self().m_modelPostion += Spacing);
    if (object) {
        object->GetRecordRow("ShortcutRec", object->GetPropInt("CurShortcut"), m_skillList);
        m_cacheEntity = EntityManager::CreateClientEntityFromNetObject(object);
        // If no entity could be made there is nothing to wait for; otherwise IsDone would stay
        // false for good.
        m_entityisDone = !m_cacheEntity;
    }
}

void ClientModel::Update()
{
    if (!m_modelRoot)
        return;
    if (!m_entityisDone && m_cacheEntity && m_cacheEntity->Ready() && m_skillList.empty()) {
        m_cacheEntity->Owner().SetParent(m_modelRoot.Get());
        m_cacheEntity->SetOrient(orientVector3, true);
        m_entityisDone = true;
    }
    // The placement multiplies into the prop's own rotation, so it may be applied only once, in
    // the call where Finish returns true.
    if (m_normal.Finish(*m_modelRoot))
        placement.ApplyTo(m_normal.object->GetTransform());
    m_observer.Finish(*m_modelRoot);
    if (IsDone() && m_targetTransform)
        m_modelRoot->SetActive(m_targetTransform->Owner().IsActiveInHierarchy());
}

void ClientModel::Destroy()
{
    for (const Piece* piece : {&m_observer, &m_normal})
        if (piece->operation)
            piece->operation->Unload();
    // The entity may hang under the root by now, so it is removed in its own way before the root
    // is destroyed.
    if (m_cacheEntity)
        std::exchange(m_cacheEntity, nullptr)->Remove(true);
    if (m_modelRoot)
        std::exchange(m_modelRoot, nullptr)->Destroy();
}

void ClientModelManager::InitManager()
{
    GameEventManager::RegisterEvent(GameEventTypes::ExitScene, {this, &ClientModelManager::Clear});
}

void ClientModelManager::OnFrame()
{
    for (const std::unique_ptr<ClientModel>& model : m_clientModelList)
        model->Update();
    m_waitRemoveList.clear();
}

void ClientModelManager::Clear()
{
    // Dropping a model runs its destructor, which calls Destroy.
    m_clientModelList.clear();
    m_waitRemoveList.clear();
    UIModel::DestroyAllRenderTextures();
}

} // namespace client
