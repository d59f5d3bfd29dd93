#pragma once

#include "client/world/PropEntity.h"

namespace client {

// A pick-up, which the local seeker takes by standing on it.
class ItemEntity final : public PropEntity {
public:
    bool IsPick() const { return m_isPick; }

private:
    void OnReady() override { m_isPick = false; }
    void OnUpdate() override;

    bool IsUnder(const BaseEntity& player) const;
    bool IsOfUseTo(const BaseEntity& player) const;

    bool m_isPick = false;
};

} // namespace client
