#pragma once

#include "client/assets/AssetLoadOperation.h"
#include "client/core/ManagerTemplate.h"
#include "client/core/Param.h"

namespace client {

class BaseEntity;
class KzNetObject;

struct ClientModelAssetBundleInfo {
    std::string assetName;
    std::string bundlePath;

    bool operator==(const ClientModelAssetBundleInfo&) const = default;
};

// Where a prop stands before its camera. The rotation is in Euler angles, and comes before the prop's own.
struct PropPlacement {
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};

    void ApplyTo(Transform& prop) const;
};

// What a UIModel shows: a camera rig with an entity, a prop or both. Nothing makes one.
class ClientModel final : public Tracked {
public:
    // The object may be null, and the prop's names empty.
    ClientModel(const std::string& name, Handle<Transform> target, const ClientModelAssetBundleInfo& observer,
                const std::shared_ptr<KzNetObject>& object, const ClientModelAssetBundleInfo& normal);
    ~ClientModel() override { Destroy(); }

    bool IsDone() const { return m_observer.isDone && m_normal.isDone && m_entityisDone; }
    Handle<Object> Observer() const { return m_observer.object; }
    Handle<Object> NormalObject() const { return m_normal.object; }
    Handle<BaseEntity> Entity() const { return m_cacheEntity; }

    void Update();
    void Destroy();

    PropPlacement placement;
    Vec3 orientVector3 = -Axis::Forward;

private:
    struct Piece {
        explicit Piece(const ClientModelAssetBundleInfo& info);
        // True in the one call that makes the object.
        bool Finish(Object& root);

        bool isDone;
        std::shared_ptr<AssetBundleLoadAssetOperation> operation;
        Handle<Object> object;
    };

    Handle<Object> m_modelRoot;
    Handle<Transform> m_targetTransform;
    Piece m_observer;
    Piece m_normal;
    Handle<BaseEntity> m_cacheEntity;
    std::vector<Param> m_skillList;
    bool m_entityisDone = true;
};

// Would keep the client models. The launcher does not make it, and it hands none out.
class ClientModelManager final : public ManagerTemplate<ClientModelManager> {
public:
    static Handle<ClientModel> GetClientModel(Transform&, const ClientModelAssetBundleInfo& /*observer*/,
                                              const std::shared_ptr<KzNetObject>&,
                                              const ClientModelAssetBundleInfo& /*normal*/, bool /*reload*/)
    {
        return nullptr;
    }

private:
    friend class ClientModel;

    void InitManager() override;
    void OnFrame() override;
    void Clear();

    Vec3 m_modelPostion{0, 100, 0};
    std::vector<std::unique_ptr<ClientModel>> m_clientModelList;
    std::vector<std::unique_ptr<ClientModel>> m_waitRemoveList;
};

} // namespace client
