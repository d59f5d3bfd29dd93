/*
 * Builds and maintains a player's model, equipment, collision capsule and outline. The setup
 * methods load the first model and controller; OnReady then dresses the player, sizes the capsule
 * and loads the outline material. After that, OnPropertyChange passes net object changes to the
 * method concerned. Model changes run as routines that may overlap, and m_modelChanges tells a
 * resumed routine whether it is still the latest.
 */
#include "client/world/PlayerEntity.h"

#include "client/assets/AssetLoadManager.h"
#include "client/config/ConfigManager.h"
#include "client/config/RoleTables.h"
#include "client/config/WareTables.h"
#include "client/core/GameEventManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/world/Sockets.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace client {
namespace {

constexpr std::string_view OutlineBundle = "material/hightlight.mat";
constexpr std::string_view OutlineName = "hightlight";

// Goes by part of the name and not by pointer, so a copy of the material that keeps the name is
// recognised too.
bool IsOutline(const std::shared_ptr<Material>& material)
{
    return material && material->Name().find(OutlineName) != std::string::npos;
}

} // namespace

bool PlayerEntity::Captors() const
{
    // The seeker's controls come with the match; this asks for them by name so as not to need them.
    return HasCompomentNamed("CaptorsCompoment");
}

// Models with "Role_" or "Ghost_" anywhere in the name stay as they are: "Role_01" gives false,
// "Chair" gives true.
bool PlayerEntity::NeedChangeRotation(std::string_view name)
{
    return name.find("Role_") == std::string_view::npos && name.find("Ghost_") == std::string_view::npos;
}

void PlayerEntity::OnSetupLayer()
{
    SetLayer(Layers::Index("Player"));
}

Routine PlayerEntity::OnSetupAvatar()
{
    const std::string name = m_netObject->GetPropString("ModelName");
    if (name.empty())
        co_return;
    const AssetOperation model = LoadModel(ModelKind::Role, name);
    co_await Awaited(model);
    // A model that could not be shown is not turned.
    if (ShowModel(*model) && NeedChangeRotation(name))
        TurnModelRound();
}

Routine PlayerEntity::OnSetupController()
{
    std::string controller;
    // The player's own property wins over the role table, even if it is empty. With neither a
    // property nor a table row, the name passed on is empty.
    if (m_netObject->HasProperty("Controller")) {
        controller = m_netObject->GetPropString("Controller");
    } else if (const Handle<RoleKeyCfgLoader> roles = ConfigManager::Get<RoleKeyCfgLoader>()) {
        if (const RoleKeyCfg* row = roles->GetConfig(m_netObject->GetPropInt("RoleKey")))
            controller = row->Controller;
    }
    co_await LoadController(std::move(controller));
}

void PlayerEntity::OnSetupMovementMode()
{
    EnableMovementMode(MovementMode::Run);
    EnableMovementMode(MovementMode::Jump);
    SetMovementMode(MovementMode::Run);
}

void PlayerEntity::OnReady()
{
    BaseEntity::OnReady();
    // Starts the player off without a ghost; OnPropertyChange starts a model change only for true.
    m_netObject->SetPropBool("CustomGhost", false);
    Dress(*m_netObject);
    // Comes after Dress, but a change started here dresses the new model again once it has loaded.
    CheckHiderModel();
    CharacterStateInit();
    LoadOutline();
}

void PlayerEntity::Dress(KzNetObject& netObj)
{
    for (const Socket& socket : Sockets::All)
        socket.Show(*this, netObj.GetPropString(socket.playerProperty));
}

void PlayerEntity::ChangeWeapon(KzNetObject& netObj, std::string_view propName)
{
    Sockets::Weapon.Show(*this, netObj.GetPropString(propName));
}

void PlayerEntity::ChangeHead(KzNetObject& netObj, std::string_view propName)
{
    Sockets::Head.Show(*this, netObj.GetPropString(propName));
}

void PlayerEntity::ChangeWaist(KzNetObject& netObj, std::string_view propName)
{
    Sockets::Waist.Show(*this, netObj.GetPropString(propName));
}

void PlayerEntity::ChangeEffect(KzNetObject& netObj, std::string_view propName)
{
    Sockets::Effect.Show(*this, netObj.GetPropString(propName));
}

// Sets the rotation instead of adding to it, so a second call does not turn the model back.
void PlayerEntity::TurnModelRound()
{
    if (const Handle<Transform> model = AvatarModel())
        model->SetLocalRotation(AngleAxis(-180, Axis::Up));
}

void PlayerEntity::CheckHiderModel()
{
    if (!m_netObject)
        return;
    const std::string name = m_netObject->GetPropString("ModelName");
    const Handle<Transform> model = AvatarModel();
    // The shown model's object name is compared with the property, so nothing is loaded when they
    // already agree. Having no model counts as a difference.
    if (!name.empty() && (!model || model->Owner().Name() != name))
        StartRoutine(ChangeModel(m_netObject, "ModelName"));
}

// Takes its parameters by value because it runs on after the caller has returned; references could
// dangle once it waits for the model.
Routine PlayerEntity::ChangeModel(std::shared_ptr<KzNetObject> netObj, std::string propName)
{
    // Counted before the name is checked, so a call with an empty name also overtakes a load under
    // way. If changes 4 and 5 overlap, number 4 resumes, finds the counter at 5 and stops.
    const int change = ++m_modelChanges;
    const std::string name =
        propName == "ModelName" || propName == "Ghost" ? netObj->GetPropString(propName) : "";
    if (name.empty())
        co_return;
    const AssetOperation model = LoadModel(ModelKind::Role, name);
    co_await Awaited(model);
    // A later change has overtaken this one, and its model is the one to show.
    if (change != m_modelChanges || !ShowModel(*model))
        co_return;
    const bool guide = KzNetObjectManager::IsGuideScene();
    if (NeedChangeRotation(name) && !guide)
        TurnModelRound();
    // The model was replaced after the first setup, so the layer and the sockets have to be set
    // again.
    OnSetupLayer();
    Dress(*netObj);
    GameEventManager::RaiseEvent(GameEventTypes::HiderChangeModelComplete, netObj->ID());
    // The capsule follows the camp: a hider's depends on the model, a seeker's is fixed.
    if (CampOf(*netObj) == PlayerType::Hider)
        SetEscaperController();
    else
        SetCatcherController();
    if (guide)
        AddOutLine();
}

void PlayerEntity::CharacterStateInit()
{
    m_controller = &Owner().GetOrAddComponent<CharacterController>();
    // Run for hiders too, because the slope and step limits are set only here.
    // SetEscaperController then replaces just the capsule.
    SetCatcherController();
    if (CampOf(*m_netObject) == PlayerType::Hider)
        SetEscaperController();
    m_type = CampOf(*m_netObject);
}

void PlayerEntity::SetCatcherController()
{
    if (!m_controller)
        return;
    m_controller->SetLimits(
        {.slopeLimit = 80, .stepOffset = 0.3f, .skinWidth = 0.005f, .minMoveDistance = 0.001f});
    // A centre at 0.4 and a height of 0.8 put the bottom of the capsule at 0, level with the
    // entity's origin.
    m_controller->SetCapsule({0, 0.4f, 0}, 0.15f, 0.8f);
}

void PlayerEntity::SetEscaperController()
{
    if (!m_controller || !m_netObject)
        return;
    // Keeps its default measurements if the item table is not available.
    CharacterInfo info;
    if (const Handle<WareItemCfgLoader> items = ConfigManager::Get<WareItemCfgLoader>())
        info = items->GetInfoByName(m_netObject->GetPropString("ModelName"));
    // Of the centre only the height is used, which keeps the capsule upright over the entity's
    // origin.
    m_controller->SetCapsule({0, info.center.y, 0}, info.radius, info.height);
}

void PlayerEntity::LoadOutline()
{
    // Loaded once per entity. A failed load leaves the pointer empty, so a later call tries again.
    if (m_outlineMat)
        return;
    m_outlineMat = AssetLoadManager::LoadAsset<Material>(std::string(OutlineBundle), OutlineName);
    AutoUnloadBundle(std::string(OutlineBundle));
    if (m_outlineMat)
        m_outlineMat->SetFloat("_OutlineFactor", 0.01f);
}

Handle<MeshRenderer> PlayerEntity::OutlinedRenderer() const
{
    const Handle<Transform> model = AvatarModel();
    // Takes one renderer, so a model with several has its outline on that one alone.
    return model ? model->Owner().GetComponentInChildren<MeshRenderer>() : nullptr;
}

void PlayerEntity::AddOutLine()
{
    if (!m_outlineMat)
        return Log::Info("outlinematerial is null");
    if (!AvatarModel())
        return;
    const Handle<MeshRenderer> renderer = OutlinedRenderer();
    if (!renderer)
        return Log::Info("render is null");
    MaterialList materials = renderer->Materials();
    // A second call must not stack another outline on the first.
    if (std::ranges::any_of(materials, IsOutline))
        return;
    materials.push_back(m_outlineMat);
    renderer->SetMaterials(std::move(materials));
}

void PlayerEntity::RemoveOutLine()
{
    if (!AvatarModel())
        return;
    const Handle<MeshRenderer> renderer = OutlinedRenderer();
    if (!renderer)
        return Log::Info("render is null");
    // A local copy of the list; the renderer changes only when it is handed back.
    MaterialList materials = renderer->Materials();
    std::erase_if(materials, IsOutline);
    renderer->SetMaterials(std::move(materials));
}

void PlayerEntity::OnPropertyChange(KzNetObject& netObj, std::string_view propName, const Param& oldVal,
                                    const Param& newVal)
{
    // The base class handles the change first, whatever the property is.
    BaseEntity::OnPropertyChange(netObj, propName, oldVal, newVal);
    if (propName == "Dead") {
        // Death takes the outline off; a return to 0 does not put it back.
        if (netObj.GetPropByte("Dead") != 0)
            RemoveOutLine();
    } else if (propName == Sockets::Weapon.playerProperty) {
        ChangeWeapon(netObj, propName);
    } else if (propName == Sockets::Head.playerProperty) {
        ChangeHead(netObj, propName);
    } else if (propName == Sockets::Waist.playerProperty) {
        ChangeWaist(netObj, propName);
    } else if (propName == Sockets::Effect.playerProperty) {
        ChangeEffect(netObj, propName);
    } else if (propName == "CustomGhost") {
        if (netObj.GetPropBool("CustomGhost"))
            StartRoutine(ChangeModel(netObj.shared_from_this(), "Ghost"));
    } else if (propName == "ModelName") {
        // The shared pointer keeps the net object alive while the routine waits for the model.
        StartRoutine(ChangeModel(netObj.shared_from_this(), "ModelName"));
    } else if (propName == "RoomCamp") {
        m_type = CampOf(netObj);
    }
}

} // namespace client
