#pragma once

#include "client/world/BaseEntity.h"

#include <memory>

namespace client {

struct Socket;

// A model on display, such as the shop's. It follows its object's "ShopItem..." properties.
class ClientEntity final : public BaseEntity {
public:
    // Loads the model anew, and for a character its controller.
    Routine ChageItem(std::shared_ptr<KzNetObject> netObj);

    // Each shows, on its socket, the child that the property names.
    void ChangeWeapon(KzNetObject& netObj, std::string_view propName);
    void ChangeHead(KzNetObject& netObj, std::string_view propName);
    void ChangeWaist(KzNetObject& netObj, std::string_view propName);
    void ChangeEffect(KzNetObject& netObj, std::string_view propName);

private:
    void OnSetupLayer() override;
    Routine OnSetupAvatar() override;
    Routine OnSetupController() override;
    void OnSetupMovementMode() override {}
    void OnReady() override;
    void OnPropertyChange(KzNetObject& netObj, std::string_view propName, const Param& oldVal,
                          const Param& newVal) override;

    void Wear(const Socket& socket, std::string_view child);

    std::string m_requestedModel;
    // Whether the last model asked for is the one on show.
    bool m_modelShown = false;
    RoutineHandle m_change;
};

} // namespace client
