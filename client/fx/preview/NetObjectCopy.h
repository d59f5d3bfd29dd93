#pragma once

#include "client/net/KzNetObject.h"

namespace client {

class BaseEntity;

// A client object that follows a replicated one, but is always alive, on foot and without a pet.
class NetObjectCopy final : public Tracked {
public:
    explicit NetObjectCopy(KzNetObject& source);
    NetObjectCopy(const NetObjectCopy&) = delete;
    ~NetObjectCopy() override;

    const std::shared_ptr<KzNetObject>& Get() const { return m_copy; }

    // Changes are dropped while this one is inactive.
    Handle<BaseEntity> entity;

private:
    void OnSourceChanged(std::string_view name, const Param& oldValue, const Param& value);

    Handle<KzNetObject> m_source;
    std::shared_ptr<KzNetObject> m_copy;
};

} // namespace client
