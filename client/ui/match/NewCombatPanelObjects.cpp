// What the server only tells of, and the client makes for itself: pick-ups, eggs, grenades, the pointer.
#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/config/ShopTables.h"
#include "client/fx/AudioManager.h"
#include "client/fx/EffectManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/ui/match/NewCombatPanel.h"
#include "client/world/EntityManager.h"
#include "client/world/ItemEntity.h"
#include "client/world/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

#include <stdexcept>

namespace client {
namespace {

// The entity types as plain numbers, which is how net objects take them here: eggs and grenades
// are made with the first, pick-ups and pointer ghosts with the second.
constexpr int NpcConfig = static_cast<int>(EntityType::NpcEntity);
constexpr int ItemConfig = static_cast<int>(EntityType::ItemEntity);
constexpr int PointerSound = 310122;
constexpr int HitSound = 310105;
constexpr int HitEffect = 5000002;
constexpr int WhistleEffect = 5000007;
constexpr std::string_view BombModel = "Seeker_Prop_Bomb";

// Both readers throw for what cannot be used, which ends the handling of the message.
int NumberAt(const CustomParam& args, int index)
{
    if (const std::optional<int> number = ParseNumber<int>(args.GetString(index)))
        return *number;
    throw std::invalid_argument("not a number: " + args.GetString(index));
}

// Takes three arguments in a row, so index 3 reads 3, 4 and 5.
Vec3 VectorAt(const CustomParam& args, int index)
{
    const Vec3 vector{args.GetFloat(index), args.GetFloat(index + 1), args.GetFloat(index + 2)};
    // A NaN or an infinity is stopped here, before it can spread into a transform or a direction.
    if (!IsFinite(vector))
        throw std::invalid_argument("a position or direction is not finite");
    return vector;
}

// Drops the height without rescaling the rest: (3, 4, 0) becomes (3, 0, 0), of length 3 rather
// than 5.
Vec3 Flat(const Vec3& vector)
{
    return {vector.x, 0, vector.z};
}

// The properties are set before the entity is made, so that they are there when it is built from
// the object. "Unique" repeats the object's id, and DelePickCallBack finds a pick-up by it. The
// entity returned is already registered, so callers only place it.
Handle<BaseEntity> CreatNpc(const ItemMainCfg& item, const std::shared_ptr<KzNetObject>& object)
{
    object->SetPropString("ModelName", item.ModelName);
    object->SetPropLong("Unique", object->ID());
    object->SetPropString("SubType", item.SubType);
    const Handle<BaseEntity> entity = EntityManager::CreateEntityFromNetObject(object);
    EntityManager::AddEntity(*entity);
    return entity;
}

// Stores only the level part of the direction. PlayBombCallBack adds "npcy" itself, since a
// grenade may be thrown upwards or downwards.
std::shared_ptr<KzNetObject> NewThrownObject(std::int64_t id, std::string_view type, std::string_view model,
                                             const Vec3& direction)
{
    auto object = std::make_shared<KzNetObject>(id, NpcConfig);
    object->SetPropString("ModelName", model);
    object->SetPropString("npctype", type);
    object->SetPropFloat("npcx", direction.x);
    object->SetPropFloat("npcz", direction.z);
    return object;
}

// Gives back an empty handle when no entity could be made, and then places nothing. The object's
// properties must be complete before this call.
Handle<BaseEntity> Throw(std::shared_ptr<KzNetObject> object, const Vec3& from)
{
    const Handle<BaseEntity> entity = EntityManager::CreateClientEntityFromNetObject(std::move(object));
    if (entity)
        entity->GetTransform().SetPosition(from);
    return entity;
}

} // namespace

void NewCombatPanel::PickCallBack(CustomParam& args)
{
    constexpr int ValuesPerItem = 6;
    m_pickItemList.clear();
    // The values of the items start at argument 1, six to an item, so the second item begins at 7.
    // Each message replaces the whole list.
    for (int i = 1; i < args.Count(); i += ValuesPerItem)
        m_pickItemList.push_back({args.GetLong(i),
                                  args.GetString(i + 1),
                                  args.GetInt(i + 2),
                                  {args.GetFloat(i + 3), args.GetFloat(i + 4), args.GetFloat(i + 5)}});
    CreatNpcItem();
}

// An item that cannot be made costs no other. One that is already there is left as it is.
void NewCombatPanel::CreatNpcItem()
{
    for (const PickItemInfo& info : m_pickItemList) {
        const std::optional<int> id = ParseNumber<int>(info.itemid);
        // An id that is not a number is treated like one missing from the table: both leave a null
        // item, which is logged below. An item that has no model is passed over silently.
        const ItemMainCfg* item = id ? ConfigManager::Get<ItemMainCfgLoader>()->GetValue(*id) : nullptr;
        if (!item || !IsFinite(info.position))
            Log::Error("the pick-up {} of kind \"{}\" cannot be made", info.unique, info.itemid);
        else if (!item->ModelName.empty() && !EntityManager::GetEntity(info.unique))
            CreatNpc(*item, std::make_shared<KzNetObject>(info.unique, ItemConfig))
                ->GetTransform()
                .SetPosition(info.position);
    }
}

// Only among the items: for a player, who has no "Unique", it would read as 0.
void NewCombatPanel::DelePickCallBack(CustomParam& args)
{
    if (const Handle<ItemEntity> item =
            EntityManager::FindEntityByProp<ItemEntity>("Unique", args.GetLong(1)))
        EntityManager::RemoveEntity(item->ID());
}

void NewCombatPanel::HiderPosTipCallBack(CustomParam& args)
{
    AudioManager::PlayAudio(PointerSound, m_mainPlayer->GetTransform());
    // The hider's height is replaced by the player's own, so the pointer turns level: with the
    // player at height 5, a hider at (10, 20, 3) is kept as (10, 5, 3).
    m_designPos = Flat(VectorAt(args, 2)) + Axis::Up * m_mainPlayer->Position().y;
    if (const ItemMainCfg* item = ConfigManager::Get<ItemMainCfgLoader>()->GetValue(NumberAt(args, 1))) {
        const Handle<BaseEntity> ghost = GetGhost(*item);
        // Only one ghost shows at a time. When the same item is used again, its ghost stays on and
        // is simply aimed anew.
        if (ghost != m_designEntity)
            SetActive(m_designEntity, false);
        m_designEntity = ghost;
        SetActive(ghost, true);
        // Places the ghost at full size at once, without waiting for the timer's first call.
        SetDesignPos(1);
    }
    // An item that is not in the table leaves the previous ghost in use, now aimed at the new
    // position. Only when there has been none is there nothing to time.
    if (!m_designEntity)
        return;
    SetActive(m_manifest.designTimer, true);
    // When the time is up, the ghost is hidden but kept for reuse. Until then the timer calls
    // SetDesignPos, and the number it passes becomes the ghost's scale.
    m_manifest.designTimer->SetTotalTime(DesignTime, {}, {this, [this] { SetActive(m_designEntity, false); }},
                                         {this, &NewCombatPanel::SetDesignPos});
    m_manifest.designTimer->Play();
}

Handle<BaseEntity> NewCombatPanel::GetGhost(const ItemMainCfg& item)
{
    // A reference into the map, so assigning to it below also stores the ghost. Each item's ghost
    // is thus made on first use and found again afterwards.
    Handle<BaseEntity>& ghost = m_ghosts[item.ID];
    if (!ghost) {
        // It goes by the item's id, unless another entity does.
        const std::shared_ptr<KzNetObject> object = EntityManager::GetEntity(item.ID)
                                                        ? KzNetObjectManager::CreateClientObject(ItemConfig)
                                                        : std::make_shared<KzNetObject>(item.ID, ItemConfig);
        object->SetPropBool("ItemFlag", false);
        ghost = CreatNpc(item, object);
    }
    return ghost;
}

// Keeps the ghost in sight and turned towards the hider.
void NewCombatPanel::SetDesignPos(float scale)
{
    constexpr float ShareTowardsCamera = 0.25f;
    constexpr float DistanceAhead = 2;
    const Handle<Camera> camera = SceneManager::mainCamera();
    if (!m_designEntity || !camera)
        return;
    const Vec3 player = m_mainPlayer->Position();
    // In third person the ghost stands a quarter of the level way from the player to the camera:
    // with the camera 8 units behind, it is 2 units behind the player. Otherwise it stands up to 2
    // units ahead, in the direction of view.
    const Vec3 offset = m_inputCompoment->isThirdCam
                            ? Flat(camera->GetTransform().Position() - player) * ShareTowardsCamera
                            : Flat(camera->GetTransform().Forward()) * DistanceAhead;
    // The direction is measured from the player, not from the ghost, so the sideways shift of the
    // ghost does not alter where it points. It is worked out again on each call, as the player may
    // have moved.
    m_designEntity->SetOrient(m_designPos - player, true);
    m_designEntity->GetTransform().SetPosition(player + offset);
    m_designEntity->GetTransform().SetLocalScale(Vec3(scale));
}

void NewCombatPanel::PlayWhistleCallBack(CustomParam& args)
{
    const Handle<BaseEntity> player = EntityManager::GetEntity(args.GetLong(1));
    // The player may be unknown to this client, and then there is nowhere to play the sound or the
    // effect.
    if (!player)
        return;
    AudioManager::PlayAudio(NumberAt(args, 2), player->GetTransform());
    // Seen as well as heard, over the prop that whistled.
    EffectManager::Play(WhistleEffect, player.Get(), player->Position() + Axis::Up * player->EntitySize().y,
                        Quat(1, 0, 0, 0), EffectRuntimeQuality::High);
}

void NewCombatPanel::PlayRubberCallBack(CustomParam& args)
{
    constexpr float Clearance = 0.1f;
    const Handle<BaseEntity> hider = EntityManager::GetEntity(args.GetLong(1));
    const std::string& model = args.GetString(2);
    if (!hider || model.empty())
        return;
    // An index of -1 means that the shop's table has no such egg. The model name came with the
    // message, so it is checked before anything is made from it.
    if (ConfigManager::Get<ShopItemPeggCfgLoader>()->GetIndex(model) == -1) {
        Log::Error("{}---------", model);
        return Log::Error("传过来的皮蛋模型有问题...");
    }
    // The egg starts just above the hider's head: for a hider 1.5 units tall standing at height 0,
    // that is 1.6. Every egg gets the same id, whereas grenades are numbered upwards.
    const Handle<BaseEntity> egg =
        Throw(NewThrownObject(rubberid, "rubber", model, Normalized(hider->FinalForward())),
              hider->Position() + Axis::Up * (hider->EntitySize().y + Clearance));
    if (EntityManager::IsMainPlayer(hider))
        KeepOwnThrow(egg);
}

void NewCombatPanel::PlayBombCallBack(CustomParam& args)
{
    const Handle<BaseEntity> thrower = EntityManager::GetEntity(args.GetLong(1));
    if (!thrower)
        return;
    const std::string& model = args.GetString(2);
    if (model != BombModel) {
        Log::Error("{}-----------", model);
        Log::Error("炸弹传过来有问题...");
    }
    const Vec3 direction = VectorAt(args, 3);
    // The counter is raised first, so each grenade of this panel gets an id of its own, starting
    // with 6666667.
    const std::shared_ptr<KzNetObject> bomb = NewThrownObject(++m_bombid, "bomb", model, direction);
    bomb->SetPropFloat("npcy", direction.y);
    bomb->SetPropBool("ismainplayer", EntityManager::IsMainPlayer(thrower));
    // Starts at half the thrower's height, moved on by the direction itself: for a height of 1.8
    // and a direction of (0, 0.5, 1), that is 1.4 up and 1 forward.
    const Handle<BaseEntity> thrown =
        Throw(bomb, thrower->Position() + Axis::Up * (thrower->EntitySize().y / 2) + direction);
    if (EntityManager::IsMainPlayer(thrower))
        KeepOwnThrow(thrown);
}

// Only the latest throw is remembered; a new one replaces it and restarts the time that OwnThrow
// measures.
void NewCombatPanel::KeepOwnThrow(Handle<BaseEntity> thrown)
{
    m_ownThrow = thrown;
    m_ownThrowTime = Time::Now();
}

Handle<BaseEntity> NewCombatPanel::OwnThrow() const
{
    constexpr double WatchedSeconds = 3;
    // The age is checked on each request, so nothing has to clear the handle: after 2.9 seconds it
    // is still given out, from 3 on an empty one is.
    return Time::Now() - m_ownThrowTime < WatchedSeconds ? m_ownThrow : Handle<BaseEntity>();
}

// The local seeker has shown its own swing already.
void NewCombatPanel::PlayHitCallBack(CustomParam& args)
{
    const Handle<BaseEntity> attacker = EntityManager::GetEntity(args.GetLong(1));
    if (EntityManager::IsMainPlayer(attacker)) {
        // For the local player's own hit only a sound is left to add, played at the camera, and
        // only if argument 2 is above zero.
        if (const Handle<Camera> camera = SceneManager::mainCamera(); camera && args.GetLong(2) > 0)
            AudioManager::PlayAudio(HitSound, camera->GetTransform());
    } else if (attacker) {
        // For anyone else the effect appears at the position in arguments 3 to 5, and the
        // attacker's swing is played here. An attacker unknown to this client shows nothing.
        EffectManager::Play(HitEffect, attacker, VectorAt(args, 3), Quat(1, 0, 0, 0),
                            EffectRuntimeQuality::High);
        attacker->CrossFade("attack");
    }
}

} // namespace client
