#pragma once

#include "client/world/BaseEntity.h"
#include "client/world/RoomCamp.h"

#include <memory>
#include <string>

namespace engine {
class CharacterController;
class Material;
} // namespace engine

namespace client {

// A seeker, or a hider in the shape of a prop.
class PlayerEntity final : public BaseEntity {
public:
    bool IsSeeker() const { return m_type == PlayerType::Seeker; }
    bool IsHider() const { return m_type == PlayerType::Hider; }
    void SetPlayerType(PlayerType type) { m_type = type; }
    // The seeker that this client controls.
    bool Captors() const;

    // Only props can carry an outline.
    void AddOutLine();
    void RemoveOutLine();

    // Each shows, on its socket, the child that the property names.
    void ChangeWeapon(KzNetObject& netObj, std::string_view propName);
    void ChangeHead(KzNetObject& netObj, std::string_view propName);
    void ChangeWaist(KzNetObject& netObj, std::string_view propName);
    void ChangeEffect(KzNetObject& netObj, std::string_view propName);

    // To the model that "ModelName" or "Ghost" names. Of changes that overlap, the last one counts.
    Routine ChangeModel(std::shared_ptr<KzNetObject> netObj, std::string propName);
    // Catches up with a "ModelName" that changed while the first model was loading.
    void CheckHiderModel();
    static bool NeedChangeRotation(std::string_view name);

    // Unbound until the entity is ready.
    Handle<CharacterController> Controller() const { return m_controller; }
    void CharacterStateInit();
    void SetCatcherController();
    void SetEscaperController();

private:
    void OnSetupLayer() override;
    Routine OnSetupAvatar() override;
    Routine OnSetupController() override;
    void OnSetupMovementMode() override;
    void OnReady() override;
    void OnPropertyChange(KzNetObject& netObj, std::string_view propName, const Param& oldVal,
                          const Param& newVal) override;

    void Dress(KzNetObject& netObj);
    void TurnModelRound();
    void LoadOutline();
    Handle<MeshRenderer> OutlinedRenderer() const;

    PlayerType m_type = PlayerType::None;
    std::shared_ptr<Material> m_outlineMat;
    Handle<CharacterController> m_controller;
    int m_modelChanges = 0;
};

} // namespace client
