/*
 * Hangs name tags over the players and stacks them so that they do not cover one another. A change
 * of the scene's state and the creation of an entity both lead to Tag, which decides by camp who
 * is named; AddPlayerName then takes a cell from the pool, fills it and lets it follow a point on
 * the player's model. modelNameDic, from net object to cell, ties this together: an entry prevents
 * a second tag, and StackTags and GetCellByID walk it. Init fetches the scene that Register
 * listens to, so it has to run first.
 */
#include "client/ui/match/ModelTopPanel.h"

#include "client/config/ConfigManager.h"
#include "client/config/ShopTables.h"
#include "client/core/GameItemUtil.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/wire/MatchCommands.h"
#include "client/world/EntityManager.h"
#include "client/world/RoomCamp.h"
#include "engine/render/Camera.h"
#include "engine/ui/text/Markup.h"

#include <algorithm>

namespace client {
namespace {

// Added to a living seeker's height: a model 1.8 high has its tag at 2.2.
constexpr float SeekerHeadRoom = 0.4f;

bool IsDead(KzNetObject& player)
{
    return player.GetPropByte("Dead") != 0;
}

} // namespace

void ModelNameCell::Reset()
{
    m_entity = {};
    SetText(Widgets().name, "");
    SetText(Widgets().guildname, "");
    SetActive(Widgets().dodgeTra, false);
    // SetMaxHp only adds hearts, so the last player's must go before the cell is filled again.
    if (Widgets().heart)
        for (Object* heart : Widgets().heart->Owner().Children())
            heart->DestroyNow();
    // At zero, SetHp touches no heart until SetMaxHp has run.
    m_maxhp = 0;
}

// The text is markup, in which a name is set with IsolatedText to draw as it was typed.
void ModelNameCell::SetColor(const std::string& text, const std::string& color)
{
    SetText(Widgets().name, "<color=" + color + ">" + text + "</color>");
}

void ModelNameCell::SetGuildName(const std::string& guild)
{
    SetText(Widgets().guildname, "[" + GameItemUtil::Translate("Team_title") + "]" + IsolatedText(guild));
}

// Copies the template heartclone once for each heart and places the copies under heart. A copy's
// first child marks a lost heart, so it starts hidden and every heart looks full. Call Reset
// before calling this again on the same cell, or the hearts add up.
void ModelNameCell::SetMaxHp(int hearts)
{
    m_maxhp = hearts;
    if (!Widgets().heart || !Widgets().heartclone)
        return;
    for (int i = 0; i < hearts; ++i) {
        Object& heart = Widgets().heartclone->Owner().Instantiate(&Widgets().heart->Owner());
        heart.SetActive(true);
        if (!heart.Children().empty())
            heart.Children().front()->SetActive(false);
    }
}

void ModelNameCell::SetHp(int hp)
{
    if (!Widgets().heart)
        return;
    const std::span<Object* const> hearts = Widgets().heart->Owner().Children();
    // With 3 hearts and an hp of 1, the mark stays off on heart 0 and is shown on hearts 1 and 2.
    // A negative hp counts as 0 and marks them all.
    for (int i = 0; i < static_cast<int>(hearts.size()) && i < m_maxhp; ++i)
        if (!hearts[static_cast<std::size_t>(i)]->Children().empty())
            hearts[static_cast<std::size_t>(i)]->Children().front()->SetActive(i >= std::max(hp, 0));
}

Vec2 ModelNameCell::InkSize() const
{
    const ModelNameCellManifest& widgets = Widgets();
    Vec2 size{0};
    for (const Handle<Text>& line : {widgets.name, widgets.guildname})
        if (line && line->Owner().IsActiveSelf() && !line->GetText().empty()) {
            const Vec2 box = line->GetRect().Size();
            size = {std::max(size.x, std::min(line->PreferredWidth(), box.x)), size.y + box.y};
        }
    return size;
}

void ModelTopPanel::Init()
{
    m_scene = KzNetObjectManager::Scene();
    playerEntity = EntityManager::MainPlayer();
}

void ModelTopPanel::Register()
{
    Listen(GameEventTypes::EntityCreated, {this, &ModelTopPanel::EntityCreat});
    Listen(GameEventTypes::EntityDestroy, {this, &ModelTopPanel::EntityDestory});
    Listen(GameEventTypes::HiderChangeModelComplete, {this, &ModelTopPanel::HiderChangeComplete});
    ListenToProperties(m_scene, {this, &ModelTopPanel::ScenePropChange});
}

int ModelTopPanel::CaculateMaxHp(KzNetObject& player)
{
    // Added up as double, so two large ints cannot overflow. A MaxHP of 3, a MaxHPAdd of 1 and a
    // MaxHPMul of 0.5 give 1.5 times 4, which is 6.
    const double base = static_cast<double>(player.GetPropInt("MaxHP")) + player.GetPropInt("MaxHPAdd");
    return Saturate<int>((player.GetPropFloat("MaxHPMul") + 1.0) * base);
}

bool ModelTopPanel::IsShowName()
{
    return KzNetObjectManager::IsCombatScene();
}

void ModelTopPanel::InitSceneState()
{
    // Tags are set up in bulk only while the match is in its hiding or gaming state.
    const int state = m_scene ? m_scene->GetPropInt("CloneState") : 0;
    if (state == static_cast<int>(clone_state_hiding) || state == static_cast<int>(clone_state_gaming))
        InitEntity();
}

void ModelTopPanel::InitEntity()
{
    std::vector<Handle<PlayerEntity>> players;
    EntityManager::FindEntities<PlayerEntity>(players,
                                              [](const BaseEntity& entity) { return entity.Ready(); });
    // Players already in modelNameDic are passed over, so this can run at each change of state
    // without doubling a tag.
    for (const Handle<PlayerEntity>& player : players)
        if (player && player->Netobject() && !modelNameDic.contains(player->Netobject()) &&
            CampOf(*player->Netobject()) != PlayerType::Visitor)
            Tag(player);
}

// A seeker sees its team-mates' tags; everyone else sees all, with the hiders outlined.
void ModelTopPanel::Tag(const Handle<PlayerEntity>& entity)
{
    const std::shared_ptr<KzNetObject> self = playerEntity ? playerEntity->Netobject() : nullptr;
    const PlayerType camp = CampOf(*entity->Netobject());
    // A missing own player is treated like a non-seeker and sees every tag. A seeker gets neither
    // a tag nor an outline for a hider, which would give the hiding place away.
    if (!self || CampOf(*self) != PlayerType::Seeker) {
        AddPlayerName(entity);
        if (camp == PlayerType::Hider)
            entity->AddOutLine();
    } else if (camp == PlayerType::Seeker) {
        AddPlayerName(entity);
    }
}

void ModelTopPanel::EntityCreat(CustomParam& args)
{
    if (!IsShowName())
        return;
    BaseEntity* created = args.GetObject<BaseEntity>(0);
    // The event covers every kind of entity; the cast gives null for those that are not players.
    const Handle<PlayerEntity> entity = dynamic_cast<PlayerEntity*>(created);
    if (!entity || !entity->Netobject() || modelNameDic.contains(entity->Netobject()) ||
        entity->Netobject()->GetPropBool("Render"))
        return;
    Tag(entity);
}

void ModelTopPanel::EntityDestory(CustomParam& args)
{
    if (const Handle<PlayerEntity> player = dynamic_cast<PlayerEntity*>(args.GetObject<BaseEntity>(0)))
        RecyclePlayerName(player);
}

void ModelTopPanel::HiderChangeComplete(CustomParam& args)
{
    const std::int64_t id = args.GetLong(0);
    const Handle<ModelNameCell> cell = GetCellByID(id);
    // No cell means that the player never had a tag here or that it was recycled; neither gets an
    // outline below.
    if (!cell)
        return LogInfo::Log("cell is null..");
    const Handle<PlayerEntity> entity = EntityManager::GetEntity<PlayerEntity>(id);
    if (!entity || !entity->Netobject())
        return;
    const bool dead = IsDead(*entity->Netobject());
    // The local player loses its own tag once out, while other players keep theirs, moved to a
    // point on the new model.
    if (EntityManager::IsMainPlayer(entity) && dead)
        RecyclePlayerName(entity);
    else
        SetFollowTarget(entity, cell->Target());
    if (!dead)
        entity->AddOutLine();
}

void ModelTopPanel::ScenePropChange(KzNetObject&, std::string_view name, const Param&, const Param&)
{
    if (name == "CloneState")
        InitSceneState();
}

void ModelTopPanel::AddPlayerName(const Handle<PlayerEntity>& entity)
{
    const std::shared_ptr<KzNetObject>& player = entity->Netobject();
    const Handle<ModelNameCell> cell = m_manifest.namepool->FetchItem<ModelNameCell>();
    // Nothing is entered in modelNameDic here, so a later event can still try this player again.
    if (!cell)
        return;
    // A pooled cell may still hold its last player's name, guild and hearts.
    cell->Reset();
    cell->SetEntity(entity);
    cell->Owner().SetActive(true);
    const std::string text = "LV." + std::to_string(player->GetPropInt("Level")) + " " +
                             IsolatedText(player->GetPropString("Name"));
    const Handle<ShopItemColorCfgLoader> colors = ConfigManager::Get<ShopItemColorCfgLoader>();
    cell->SetColor(text, colors ? colors->GetColor(player->GetPropString("NameColor")) : std::string());
    if (player->GetPropLong("GuildGuid") > 0)
        cell->SetGuildName(player->GetPropString("GuildName"));
    cell->Owner().SetParent(&m_manifest.nameparent->Owner());
    if (const Handle<UIFollowTarget> target = cell->Target()) {
        target->range = m_manifest.range;
        SetFollowTarget(entity, target);
    }
    // Entered last, once the cell is filled; from here on this player counts as tagged.
    modelNameDic[player] = cell;
}

// A new point over the head of the model the player wears now: half way up once out, a little higher for
// seekers.
void ModelTopPanel::SetFollowTarget(const Handle<PlayerEntity>& entity, const Handle<UIFollowTarget>& target)
{
    // The entity's net object is used below without a test, so callers check it first.
    if (!entity || !target)
        return;
    const Handle<Transform> model = entity->AvatarModel();
    Object& pivot = Object::Create("pivot", model ? &model->Owner() : nullptr);
    const float height = entity->EntitySize().y;
    KzNetObject& player = *entity->Netobject();
    // For a height of 1.8 this gives 0.9 for a player who is out, 2.2 for a seeker and 1.8 for
    // anyone else.
    const float y = IsDead(player)                         ? height * 0.5f
                    : CampOf(player) == PlayerType::Seeker ? height + SeekerHeadRoom
                                                           : height;
    pivot.GetTransform().SetLocalPosition({0, y, 0});
    target->FollowTransform(&pivot.GetTransform());
}

// The entry stays, without a cell, so the player gets no tag again.
void ModelTopPanel::RecyclePlayerName(const Handle<PlayerEntity>& entity)
{
    const std::shared_ptr<KzNetObject>& player = entity->Netobject();
    const auto found = player ? modelNameDic.find(player) : modelNameDic.end();
    // A player without an entry was never tagged, so there is nothing to give back.
    if (found == modelNameDic.end())
        return;
    if (found->second)
        m_manifest.namepool->PutItem(found->second->Owner());
    found->second = {};
    player->SetPropBool("ChangeComplete", false);
}

void ModelTopPanel::StackTags()
{
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !m_manifest.range)
        return;
    struct Tag {
        UIFollowTarget* follow;
        float distance;
        Rect box;
    };
    std::vector<Tag> tags;
    for (const auto& [player, cell] : modelNameDic) {
        // Recycled players are still in the dictionary, with an empty cell.
        const Handle<UIFollowTarget> follow = cell ? cell->Target() : Handle<UIFollowTarget>();
        if (!follow || !follow->Active() || !follow->GetTarget() || !cell->Owner().IsActiveInHierarchy())
            continue;
        // Cleared before the tests below, so a tag that is left out of this round does not keep an
        // old lift.
        follow->offsetPosition = Vec2(0);
        const Vec3 head = follow->GetTarget()->Position();
        const Vec3 screen = camera->WorldToScreen(head);
        const std::optional<Vec2> at = m_manifest.range->ScreenToLocal(Vec2(screen));
        // A negative depth means that the head is behind the camera, where its screen position is
        // of no use.
        if (screen.z < 0 || !at)
            continue;
        // An ink size of 120 by 40 at a scale of 0.5 gives a half size of 30 by 10, so the box is
        // centred on the head's point.
        const Vec2 half = cell->InkSize() * cell->GetTransform().LocalScale().x / 2.0f;
        tags.push_back(
            {follow.Get(), glm::distance(head, camera->GetTransform().Position()), {*at - half, *at + half}});
    }
    // Nearest first, so the nearest tag stays where it is and the farther ones make room.
    std::ranges::sort(tags, {}, &Tag::distance);
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // Each goes above every nearer one that it would cover, one after another.
    for (std::size_t i = 0; i < tags.size(); ++i) {
        Rect& box = tags[i].box;
        const float start = box.min.y;
        // A lift can push the box into one already checked, so the pass repeats until nothing
        // overlaps. Boxes only move up, and the strict comparisons let two of them share an edge.
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t j = 0; j < i; ++j)
                if (overlaps(box, tags[j].box)) {
                    // A nearer box from 100 to 140 and this one from 120 to 160 give a lift of 20,
                    // which puts this one at 140 to 180.
                    const float lift = tags[j].box.max.y - box.min.y;
                    box.min.y += lift;
                    box.max.y += lift;
                    moved = true;
                }
        }
        tags[i].follow->offsetPosition = {0, box.min.y - start};
    }
}

// Gives an empty handle both for an unknown id and for a player whose tag was recycled, so callers
// test the result.
Handle<ModelNameCell> ModelTopPanel::GetCellByID(std::int64_t id) const
{
    for (const auto& [player, cell] : modelNameDic)
        if (player->ID() == id)
            return cell;
    return {};
}

std::optional<Rect> ModelTopPanel::OwnTagRect() const
{
    const Handle<ModelNameCell> cell = GetCellByID(KzNetObjectManager::MainPlayerID());
    if (!cell || !cell->Owner().IsActiveInHierarchy() || !cell->Widgets().name)
        return std::nullopt;
    // Covers the name line alone, without the guild line. GiveWay fades a control that overlaps
    // it.
    return cell->Widgets().name->GetRect().ScreenRect();
}

} // namespace client
