#pragma once

#include "client/ui/framework/LoopViewPool.h"
#include "client/ui/framework/Panel.h"
#include "client/ui/framework/UIFollowTarget.h"
#include "client/world/PlayerEntity.h"

#include <map>

namespace client {

struct ModelNameCellManifest : Manifest {
    HIDESEEK_WIDGET(Text, name);
    HIDESEEK_WIDGET(Text, guildname);
    HIDESEEK_WIDGET(Transform, heart);
    HIDESEEK_WIDGET(Transform, heartclone);
    HIDESEEK_WIDGET(Transform, dodgeTra);
};

// The tag over one player's head.
class ModelNameCell final : public Cell<ModelNameCellManifest> {
public:
    void Reset() override;
    void SetEntity(Handle<PlayerEntity> entity) { m_entity = entity; }
    const Handle<PlayerEntity>& EntityCell() const { return m_entity; }
    Handle<UIFollowTarget> Target() const { return GetComponent<UIFollowTarget>(); }
    // The text in that colour, of the name-colour table.
    void SetColor(const std::string& text, const std::string& color);
    void SetGuildName(const std::string& guild);
    void SetName(const std::string& text) { SetText(Widgets().name, text); }
    void SetMaxHp(int hearts);
    void SetHp(int hp);
    void SetDoDge() { SetActive(Widgets().dodgeTra, true); }
    // The size of what it shows, at its full scale.
    Vec2 InkSize() const;

private:
    Handle<PlayerEntity> m_entity;
    int m_maxhp = 0;
};

struct ModelTopPanelManifest : Manifest {
    HIDESEEK_WIDGET(RectTransform, range);
    HIDESEEK_WIDGET(LoopViewPool, namepool);
    HIDESEEK_WIDGET(Transform, nameparent);
};

// Name tags over the players of a match: a seeker sees only the seekers', everyone else sees both sides',
// and hiders are outlined for them.
class ModelTopPanel final : public Panel<ModelTopPanelManifest> {
public:
    static void Describe(TypeBuilder<ModelTopPanel>& type) { (void)type; }

    // The hearts of a player, for the heart row of a tag: the multiplier applies to the base and the bonus.
    static int CaculateMaxHp(KzNetObject& player);
    // Where the local player's own tag shows its name, in pixels from the lower left, while it shows one.
    std::optional<Rect> OwnTagRect() const;

private:
    void Init() override;
    void OnStart() override { InitSceneState(); }
    void OnLateUpdate() override { StackTags(); }
    void Register() override;

    // Lifts the tags that would cover nearer ones, before they follow their heads this frame.
    void StackTags();

    // Tags are for the matches.
    static bool IsShowName();
    void InitSceneState();
    void InitEntity();
    void Tag(const Handle<PlayerEntity>& entity);
    void EntityCreat(CustomParam& args);
    void EntityDestory(CustomParam& args);
    void HiderChangeComplete(CustomParam& args);
    void ScenePropChange(KzNetObject&, std::string_view name, const Param&, const Param&);
    void AddPlayerName(const Handle<PlayerEntity>& entity);
    void SetFollowTarget(const Handle<PlayerEntity>& entity, const Handle<UIFollowTarget>& target);
    void RecyclePlayerName(const Handle<PlayerEntity>& entity);
    Handle<ModelNameCell> GetCellByID(std::int64_t id) const;
    // It changes nothing, so it is not put on the tagged players, whose every change would call it.
    void PropertyChange(KzNetObject&, std::string_view, const Param&, const Param&) {}

    std::map<std::shared_ptr<KzNetObject>, Handle<ModelNameCell>> modelNameDic;
    std::shared_ptr<KzNetObject> m_scene;
    Handle<PlayerEntity> playerEntity;
};

} // namespace client
